// Stand-ins for the framework declarations that generated classes use: just enough for the
// compiler to check the generated code. Build with _DEBUG defined to check the debug branch.
#pragma once

#include <cstddef>

typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef unsigned int UINT;
typedef unsigned long DWORD;

#define BASED_CODE

#ifdef _DEBUG
// DEBUG_NEW T becomes new (THIS_FILE, __LINE__) T, which needs this overload. THIS_FILE is not
// defined here, so the source using the macro has to supply it.
void* operator new(std::size_t size, const char* pszFile, int nLine);
#define DEBUG_NEW new (THIS_FILE, __LINE__)
#else
#define DEBUG_NEW new
#endif

// Declared without bodies, like most functions here: enough to compile against, not to link.
class CArchive {
public:
    bool IsStoring() const;
};

class CObject;

// IMPLEMENT_RUNTIMECLASS fills this by position, so the order of the fields must match its braces:
// name, create function, base, schema.
struct CRuntimeClass {
    const char* m_pszClassName;
    CObject* (*m_pfnCreateObject)();
    CRuntimeClass* m_pBaseClass;
    UINT m_wSchema;
};

// RUNTIME_CLASS(CWnd) gives &CWnd::classCWnd, so the class needs one of the DECLARE macros, or a
// member written by hand as in CObject.
#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Objects of the framework are not copied unless a class says how.
class CObject {
public:
    virtual ~CObject();
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
    static CRuntimeClass classCObject;

protected:
    CObject();

private:
    // Private copying means a derived class gets no usable implicit copy. One that writes its own
    // copy constructor has to start from the protected default constructor.
    CObject(const CObject&);
    void operator=(const CObject&);
};

// Access is left public after this macro, and so after the two built on it.
#define DECLARE_DYNAMIC(class_name)         \
public:                                     \
    static CRuntimeClass class##class_name; \
    virtual CRuntimeClass* GetRuntimeClass() const;

#define IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, create)                             \
    CRuntimeClass class_name::class##class_name = {#class_name, create, RUNTIME_CLASS(base_name), \
                                                   schema};                                       \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

// The null create function marks a class that can be identified but not created by its runtime
// class.
#define IMPLEMENT_DYNAMIC(class_name, base_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_name, 0xFFFF, nullptr)

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

// CreateObject calls new without arguments, so the class must have a default constructor.
#define IMPLEMENT_DYNCREATE(class_name, base_name)                 \
    CObject* class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_name, 0xFFFF, class_name::CreateObject)

#define DECLARE_SERIAL(class_name) \
    DECLARE_DYNCREATE(class_name)  \
    friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

// The schema is used inside the class's scope, where the header's SERIAL_SCEME lives.
#define IMPLEMENT_SERIAL(class_name, base_name, schema)                             \
    CObject* class_name::CreateObject() { return new class_name; }                  \
    IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, class_name::CreateObject) \
    CArchive& operator>>(CArchive& ar, class_name*& pOb) {                          \
        pOb = nullptr;                                                              \
        return ar;                                                                  \
    }

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap;
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Leaves access protected. Derived classes need to reach messageMap for their own map, while the
// entries stay private.
#define DECLARE_MESSAGE_MAP()                        \
private:                                             \
    static const AFX_MSGMAP_ENTRY _messageEntries[]; \
                                                     \
protected:                                           \
    static const AFX_MSGMAP messageMap;              \
    virtual const AFX_MSGMAP* GetMessageMap() const;

// The map points to the base's map, so base_name must declare one too. The last line opens the
// entry array, which stays open until END_MESSAGE_MAP.
#define BEGIN_MESSAGE_MAP(class_name, base_name)                                            \
    const AFX_MSGMAP* class_name::GetMessageMap() const { return &class_name::messageMap; } \
    const AFX_MSGMAP class_name::messageMap = {&base_name::messageMap,                      \
                                               &class_name::_messageEntries[0]};            \
    const AFX_MSGMAP_ENTRY class_name::_messageEntries[] = {
// The zero entry ends the list and also keeps the array from being empty when no entry is given.
// Entries before it each need a trailing comma.
#define END_MESSAGE_MAP() \
    { 0, 0 }              \
    }                     \
    ;

// The first class with a message map, and a window.
class CCmdTarget : public CObject {
    // Dynamic only, so there is no CreateObject here; CWnd below declares one.
    DECLARE_DYNAMIC(CCmdTarget)
    DECLARE_MESSAGE_MAP()
};

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
    DECLARE_MESSAGE_MAP()
};
