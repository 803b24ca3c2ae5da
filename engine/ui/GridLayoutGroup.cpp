/*
 * Measures and places children in equal cells. The two input passes report the width and height
 * the grid wants, and SetLayoutVertical then places the children on both axes at once, because the
 * row and column counts depend on both sides of the final rect. The height input reads the rect's
 * width in flexible mode, so the width must already be set by then.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

// How many cells of `cell` with `gap` between them fit in `space`.
int Fit(float space, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // The last cell has no gap after it, so one gap is added to the space: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps float error from losing a cell that fits
    // exactly.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren_.size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = ConstraintCount();
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, ConstraintCount());
    } else {
        // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at
        // 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding.horizontal());
    // One spacing is taken off because n cells have n - 1 gaps; the -1 states no opinion on
    // flexible size.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren_.size());
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, ConstraintCount());
    } else if (constraint == Constraint::FixedRowCount) {
        rows = ConstraintCount();
    } else {
        float width = rectTransform()->rect().width;
        rows = CeilDiv(count, Fit(width - padding.horizontal(), cellSize.x, spacing.x));
    }
    float space = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::GetCellCounts(int& columns, int& rows) const {
    int count = static_cast<int>(rectChildren_.size());
    Vector2 size = rectTransform()->rect().size();
    columns = 1;
    rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = ConstraintCount();
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = ConstraintCount();
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        columns = Fit(size.x - padding.horizontal(), cellSize.x, spacing.x);
        rows = Fit(size.y - padding.vertical(), cellSize.y, spacing.y);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    int count = static_cast<int>(rectChildren_.size());
    // Besides saving work, this keeps the clamps below valid, as their upper bound must be at
    // least 1.
    if (count == 0) return;
    int columns, rows;
    GetCellCounts(columns, rows);
    // Corner values hold right in the low bit and lower in the next, so LowerLeft (2) gives 0 and
    // 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = std::max(columns, 1);
        actualX = std::clamp(columns, 1, count);
        actualY = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = std::max(rows, 1);
        actualY = std::clamp(rows, 1, count);
        actualX = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                     actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors the cell within the used columns: of 3 columns, the first cell lands in column
        // 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(rectChildren_[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x,
                          1);
        SetChildAlongAxis(rectChildren_[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y,
                          1);
    }
}

}  // namespace engine::ui
