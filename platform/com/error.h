// The result codes of component calls, and the exception that carries one.
#pragma once

#include "platform/system/text.h"

#include <cstdint>
#include <stdexcept>

// Negative for a failure.
using HRESULT = std::int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr auto E_FAIL = static_cast<HRESULT>(0x80004005);
constexpr auto E_POINTER = static_cast<HRESULT>(0x80004003);
constexpr auto DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003);
constexpr auto DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
constexpr auto DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000E);
constexpr auto CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111);
constexpr auto REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
constexpr auto CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0);
constexpr auto CO_E_DLLNOTFOUND = static_cast<HRESULT>(0x800401F8);
constexpr auto CO_E_ERRORINDLL = static_cast<HRESULT>(0x800401F9);

class CComError : public std::runtime_error {
public:
    CComError(HRESULT code, const CString& description) : std::runtime_error(description), m_code(code) {}

    HRESULT Code() const { return m_code; }

private:
    HRESULT m_code;
};
