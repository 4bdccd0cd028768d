// Creating objects by ProgID: from a class of this process, or else from the server that the registry names.
#pragma once

#include "platform/com/dispatch.h"

#include <functional>

// Makes the objects of one class.
using ClassObject = std::function<DispatchPtr()>;

// Objects can be created between these two, which nest. CoInitialize answers S_FALSE when it is not the
// first; the last CoUninitialize unloads the servers that have no objects left.
HRESULT CoInitialize();
void CoUninitialize();

class ComInitGuard {
public:
    ComInitGuard() : m_result(CoInitialize()) {}
    ComInitGuard(const ComInitGuard&) = delete;
    ComInitGuard& operator=(const ComInitGuard&) = delete;
    ~ComInitGuard() { CoUninitialize(); }

    HRESULT Result() const { return m_result; }

private:
    HRESULT m_result;
};

// `object` is null after a failure.
HRESULT CoCreateInstance(std::string_view progId, DispatchPtr& object);

// Offers a class to this process for as long as it lives, ahead of any earlier one of that ProgID.
class ClassRegistration {
public:
    ClassRegistration(CString progId, ClassObject classObject);
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;
    ~ClassRegistration();

private:
    friend HRESULT CoCreateInstance(std::string_view progId, DispatchPtr& object);

    CString m_progId;
    ClassObject m_classObject;
};
