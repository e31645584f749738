/*
 * Checks a list whose elements carry their own links and reference counts, using objects that
 * report their own destruction. Each test appends heap objects to SResourceList values, releases,
 * unlinks or moves them, and compares the list's ends and count with the links the objects hold.
 * The destruction log shows who lost the last reference, so it is declared before the lists and
 * must outlive the objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/resource_list.h"

namespace {

struct Tracked : CListBase {
    explicit Tracked(std::vector<Tracked*>* gone) : destroyed(gone) {}
    ~Tracked() override { destroyed->push_back(this); }
    std::vector<Tracked*>* destroyed;
};

TEST(ResourceLists, ReleasingAListDetachesTheSurvivors)
{
    std::vector<Tracked*> destroyed;
    SResourceList list;
    auto* a = new Tracked(&destroyed);
    auto* b = new Tracked(&destroyed);
    auto* c = new Tracked(&destroyed);
    for (Tracked* t : {a, b, c})
        Eng_AppendResource(&list, t);
    // The second reference outlasts the list's release, which drops one from each element; a and c
    // have only the one they were created with.
    b->AddRef();
    Eng_ReleaseResourceList(&list);
    // The addresses are only compared, as the objects are gone; a before c shows that release runs
    // from front to back.
    EXPECT_EQ(destroyed, (std::vector<Tracked*>{a, c}));
    EXPECT_EQ(list.first, nullptr);
    EXPECT_EQ(list.last, nullptr);
    EXPECT_EQ(list.count, 0u);
    EXPECT_EQ(b->GetOwnerList(), nullptr);
    EXPECT_EQ(b->GetPrevious(), nullptr);
    EXPECT_EQ(b->GetNext(), nullptr);
    // Its later destruction leaves the emptied list alone.
    EXPECT_EQ(b->Release(), 0);
    EXPECT_EQ(list.count, 0u);
}

TEST(ResourceLists, UnlinkAndLookup)
{
    std::vector<Tracked*> destroyed;
    SResourceList list;
    auto* a = new Tracked(&destroyed);
    auto* b = new Tracked(&destroyed);
    Eng_AppendResource(&list, a);
    Eng_AppendResource(&list, b);
    EXPECT_EQ(Eng_GetResourceListItem(&list, 0), a);
    EXPECT_EQ(Eng_GetResourceListItem(&list, 1), b);
    EXPECT_EQ(Eng_GetResourceListItem(&list, 2), nullptr);

    Eng_UnlinkResource(&list, b);
    EXPECT_EQ(list.last, a);
    EXPECT_EQ(a->GetNext(), nullptr);
    EXPECT_EQ(list.count, 1u);
    Eng_UnlinkResource(&list, a);
    EXPECT_EQ(list.first, nullptr);
    EXPECT_EQ(list.last, nullptr);
    EXPECT_EQ(list.count, 0u);
    // Unlinking drops no reference, so both objects are still alive here and the test gives them
    // up itself.
    a->Release();
    b->Release();
}

TEST(ResourceLists, AppendingMovesBetweenListsAndFrontInsertOrders)
{
    std::vector<Tracked*> destroyed;
    SResourceList one, two;
    auto* a = new Tracked(&destroyed);
    auto* b = new Tracked(&destroyed);
    Eng_AppendResource(&one, a);
    Eng_InsertResourceFront(&one, b);
    EXPECT_EQ(one.first, b);
    EXPECT_EQ(one.last, a);
    // The element leaves its old list first: one goes from b, a (count 2) to b alone, so its last
    // must fall back to b.
    Eng_AppendResource(&two, a);
    EXPECT_EQ(one.count, 1u);
    EXPECT_EQ(one.last, b);
    EXPECT_EQ(two.first, a);
    EXPECT_EQ(a->GetOwnerList(), &two);
    Eng_ReleaseResourceList(&one);
    Eng_ReleaseResourceList(&two);
    EXPECT_EQ(destroyed.size(), 2u);
}

} // namespace
