// Guards that give system variables back their values, however a command ends.
#pragma once

#include "hostlib/sysvars.h"
#include "platform/system/text.h"

#include <type_traits>

// Saves a variable whose type is short, double or CString, and restores it when destroyed.
template <class Value>
class CSysVarGuard {
public:
    explicit CSysVarGuard(const char* name) : m_name(name), m_saved(Get()) {}
    CSysVarGuard(const char* name, const Value& value) : CSysVarGuard(name) { Set(value); }
    CSysVarGuard(const CSysVarGuard&) = delete;
    CSysVarGuard& operator=(const CSysVarGuard&) = delete;
    ~CSysVarGuard() { Restore(); }

    void Restore() const { Set(m_saved); }
    const Value& Saved() const { return m_saved; }

    void Set(const Value& value) const
    {
        if constexpr (std::is_same_v<Value, short>)
            SetSysVarShort(m_name, value);
        else if constexpr (std::is_same_v<Value, double>)
            SetSysVarReal(m_name, value);
        else
            SetSysVarString(m_name, value);
    }

private:
    Value Get() const
    {
        if constexpr (std::is_same_v<Value, short>)
            return static_cast<short>(GetSysVarShort(m_name));
        else if constexpr (std::is_same_v<Value, double>)
            return GetSysVarReal(m_name);
        else
            return GetSysVarString(m_name);
    }

    const char* m_name;
    Value m_saved;
};

struct CCmdEchoGuard : CSysVarGuard<short> {
    CCmdEchoGuard() : CSysVarGuard("CMDECHO", 0) {}
};

struct CFileDiaGuard : CSysVarGuard<short> {
    CFileDiaGuard() : CSysVarGuard("FILEDIA", 0) {}
};

struct CAngBaseGuard : CSysVarGuard<double> {
    CAngBaseGuard() : CSysVarGuard("ANGBASE", 0.0) {}
};

struct CCurrentLayerGuard : CSysVarGuard<CString> {
    explicit CCurrentLayerGuard(const CString& layer) : CSysVarGuard("CLAYER", layer) {}
};

// The environment of a command that draws: no echo, no blips, no attribute dialog, and one undo step.
class CCmdEnvGuard {
public:
    // The module's drawing set-up step, such as EnsureDotBlock. It runs before the undo step begins.
    using PrepareDrawing = int (*)();

    explicit CCmdEnvGuard(PrepareDrawing prepareDrawing = nullptr);
    ~CCmdEnvGuard();

    // Gives the four variables back their values now, as destruction will.
    void Restore() const;

private:
    CSysVarGuard<short> m_attReq{"ATTREQ", 1};
    CSysVarGuard<short> m_attDia{"ATTDIA", 0};
    CSysVarGuard<short> m_blipMode{"BLIPMODE", 0};
    CCmdEchoGuard m_cmdEcho;
};
