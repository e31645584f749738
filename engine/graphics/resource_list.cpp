/*
 * Keeps reference-counted objects on doubly linked lists whose links and owner pointer live in the
 * object itself, so linking allocates nothing. Both link functions first take the object out of
 * its current list, which holds it to one list at a time, and the destructor unlinks through the
 * same owner pointer. Linking takes no reference: a list lives off the creator's count of 1, which
 * Eng_ReleaseResourceList drops for every element.
 */
#include "engine/graphics/resource_list.h"

SResourceList g_TextureList;
SResourceList g_SurfaceList;

CListBase::CListBase() : m_RefCount(1), m_OwnerList(nullptr), m_Previous(nullptr), m_Next(nullptr)
{
}

CListBase::~CListBase()
{
    // Without this the neighbours and the list ends would keep pointing at freed memory.
    if (m_OwnerList)
        Eng_UnlinkResource(m_OwnerList, this);
}

int CListBase::Release()
{
    // The local copy is needed because the member is gone after the delete.
    int count = --m_RefCount;
    if (count == 0)
        delete this;
    return count;
}

void CListBase::AddRef()
{
    ++m_RefCount;
}

void Eng_AppendResource(SResourceList* list, CListBase* object)
{
    if (!list || !object)
        return;
    if (object->m_OwnerList)
        Eng_UnlinkResource(object->m_OwnerList, object);
    object->m_OwnerList = list;
    object->m_Previous = list->last;
    object->m_Next = nullptr;
    if (list->last)
        list->last->m_Next = object;
    else
        list->first = object;
    list->last = object;
    ++list->count;
}

void Eng_InsertResourceFront(SResourceList* list, CListBase* object)
{
    if (!list || !object)
        return;
    if (object->m_OwnerList)
        Eng_UnlinkResource(object->m_OwnerList, object);
    object->m_OwnerList = list;
    object->m_Previous = nullptr;
    object->m_Next = list->first;
    if (list->first)
        list->first->m_Previous = object;
    list->first = object;
    if (!list->last)
        list->last = object;
    ++list->count;
}

void Eng_UnlinkResource(SResourceList* list, CListBase* object)
{
    if (!list || !object)
        return;
    object->m_OwnerList = nullptr;
    CListBase* previous = object->m_Previous;
    CListBase* next = object->m_Next;
    if (previous && next) {
        previous->m_Next = next;
        next->m_Previous = previous;
    } else if (next) {
        list->first = next;
        next->m_Previous = nullptr;
    } else if (previous) {
        list->last = previous;
        previous->m_Next = nullptr;
    } else {
        list->first = nullptr;
        list->last = nullptr;
    }
    // The test keeps the unsigned count from wrapping below 0.
    if (list->count > 0)
        --list->count;
}

void Eng_ReleaseResourceList(SResourceList* list)
{
    if (!list)
        return;
    CListBase* object = list->first;
    while (object) {
        // Read before Release, which may delete the object. With A, B, C where B has two
        // references: A is deleted and unlinks itself (count 2), B is detached with one reference
        // left (count 1), C is deleted (count 0).
        CListBase* next = object->m_Next;
        // An element still referenced elsewhere survives the walk detached, so that its later
        // destruction does not touch the emptied list.
        if (object->m_RefCount > 1) {
            object->m_OwnerList = nullptr;
            object->m_Previous = nullptr;
            object->m_Next = nullptr;
            if (next)
                next->m_Previous = nullptr;
            --list->count;
            list->first = next;
            if (!next)
                list->last = nullptr;
            object->Release();
        } else {
            object->Release();
        }
        object = next;
    }
    list->first = nullptr;
    list->last = nullptr;
    list->count = 0;
}

CListBase* Eng_GetResourceListItem(SResourceList* list, uint32_t n)
{
    if (!list)
        return nullptr;
    CListBase* object = list->first;
    for (uint32_t i = 0; object && i < n; ++i)
        object = object->m_Next;
    return object;
}

void Eng_ClearResourceList(SResourceList* list)
{
    if (!list)
        return;
    list->first = nullptr;
    list->last = nullptr;
    list->count = 0;
}
