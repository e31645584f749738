// Reference-counted graphics resources and the per-kind lists the engine keeps them in, so that a
// lost device can release and restore their device objects and shutdown can release whatever a
// screen forgot.
#pragma once

#include <cstdint>

class CListBase;

// An intrusive doubly linked list of resources of one kind.
struct SResourceList {
    CListBase* first = nullptr;
    CListBase* last = nullptr;
    uint32_t count = 0;
};

// Base of every graphics resource: one reference for its creator, linked into at most one list.
class CListBase {
public:
    CListBase();
    CListBase(const CListBase&) = delete;
    CListBase& operator=(const CListBase&) = delete;

    // Unlinks the object from its owner list.
    virtual ~CListBase();
    // Count − 1; the object deletes itself when the count reaches 0. Returns the new count.
    virtual int Release();
    virtual void AddRef();

    int GetRefCount() const { return m_RefCount; }
    SResourceList* GetOwnerList() const { return m_OwnerList; }
    CListBase* GetPrevious() const { return m_Previous; }
    CListBase* GetNext() const { return m_Next; }

private:
    friend void Eng_AppendResource(SResourceList* list, CListBase* object);
    friend void Eng_InsertResourceFront(SResourceList* list, CListBase* object);
    friend void Eng_UnlinkResource(SResourceList* list, CListBase* object);
    friend void Eng_ReleaseResourceList(SResourceList* list);
    friend CListBase* Eng_GetResourceListItem(SResourceList* list, uint32_t n);

    int m_RefCount;
    SResourceList* m_OwnerList;
    CListBase* m_Previous;
    CListBase* m_Next;
};

// Links the object at the back of the list, first unlinking it from a list it is already in.
void Eng_AppendResource(SResourceList* list, CListBase* object);
// Links the object at the front of the list (the texture and surface constructors).
void Eng_InsertResourceFront(SResourceList* list, CListBase* object);
// Takes the object out of the list and clears its owner; its own neighbour pointers stay.
void Eng_UnlinkResource(SResourceList* list, CListBase* object);
// Drops the creator's reference of every element (first to last) and empties the list. Elements
// that are still referenced survive, detached from the list.
void Eng_ReleaseResourceList(SResourceList* list);
// The element n steps after the first; null when the list is shorter.
CListBase* Eng_GetResourceListItem(SResourceList* list, uint32_t n);
// Empties the list without touching its elements (start-up, right after the device is made).
void Eng_ClearResourceList(SResourceList* list);

// The engine's global lists of the 2-D resources. The 3-D kinds keep theirs beside their classes.
extern SResourceList g_TextureList;
extern SResourceList g_SurfaceList;
