// The wardrobe's pages through a world's items: pages of the slot count,
// a short last page, and wrap-around at both ends. The catalogue's first
// world holds its authored number of items; page sizes are chosen around it.

#include <gtest/gtest.h>

#include "data/DatabaseManager.h"
#include "dressup/wardrobe/VestrelController.h"
#include "tests/support/AppFixture.h"

namespace {

class WardrobePagerTest : public tofflins::test::AppFixture {
protected:
    static constexpr const char* kWorld = "cutePastel";
    int Items() {
        return static_cast<int>(DatabaseManager::Instance().ObtenerItemsPorMundo(kWorld).size());
    }
};

TEST_F(WardrobePagerTest, PagesWrapAtBothEnds) {
    int n = Items();
    ASSERT_GT(n, 10);
    for (int size : {5, 7, n + 3}) {
        SCOPED_TRACE(size);
        VESTREL::VestrelController pager(size);
        pager.LoadWorld(kWorld);
        int lastStart = ((n - 1) / size) * size;
        EXPECT_EQ(pager.GetBatchItem().size(), static_cast<size_t>(std::min(size, n)));
        auto last = pager.getNextBatchOfItemToLeft();
        EXPECT_EQ(pager.CurrentIndex(), lastStart);
        EXPECT_EQ(last.size(), static_cast<size_t>(n - lastStart));
        auto first = pager.getNextBatchOfItemToRight();
        EXPECT_EQ(pager.CurrentIndex(), 0);
        EXPECT_EQ(first.front().nombre, pager.GetBatchItem().front().nombre);
    }
}

TEST_F(WardrobePagerTest, AWorldWithoutItemsGivesEmptyPages) {
    VESTREL::VestrelController pager(5);
    pager.LoadWorld("noSuchWorld");
    EXPECT_TRUE(pager.GetBatchItem().empty());
    EXPECT_TRUE(pager.getNextBatchOfItemToLeft().empty());
    EXPECT_EQ(pager.CurrentIndex(), 0);
    EXPECT_TRUE(pager.getNextBatchOfItemToRight().empty());
}

}  // namespace
