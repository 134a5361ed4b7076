#pragma once
#include "system/core/text/SYS_GridTypes.h"
#include "system/data/connection/SYS_Connection.h"

// The stored column layout of a class's overview grid (ksz.prehlad_konfig): one
// row per grid column and one row with atribut '-1' that keeps whether the
// footer (summary row) shows.

// The class's layout with the table's null defaults: the columns ordered by
// position descending, the order in which the grid places them (placing the
// highest position first leaves the columns already placed where they are); sort
// orders read as 1 none, 2 ascending, anything else descending. The footer is
// known only when the class has exactly one '-1' row. A database failure raises
// EKolmar and reaches the caller.
TGridLayout LoadLayout(int nTrieda);
// The reads LoadLayout sends, for a caller that asks them ahead of their turn.
QList<TSYS_Connection::TRead> LayoutReads(int nTrieda);

// Replaces the class's stored layout by this one: the old rows are deleted and
// the new ones inserted in one transaction, so a failure keeps the old layout.
// Widths of 5 pixels or less are stored as 5. A read-only session stores nothing.
// A failure is reported through SYS_Error; false when nothing was stored.
bool SaveLayout(int nTrieda, const TGridLayout& layout);
// Whether SaveLayout(layout) would store what LoadLayout gave as ulozene: the same
// columns (in any order) with the same stored values and a known footer alike.
bool LayoutAsStored(const TGridLayout& ulozene, const TGridLayout& layout);
// SaveLayout unless layout is what this session last read or stored for the class
// (a window closing with the layout it opened with writes nothing; a picker opened
// for every code chosen would otherwise rewrite its rows each time). True then.
bool SaveChangedLayout(int nTrieda, const TGridLayout& layout);
// The layout a window showed once it applied what LoadLayout gave: what SaveChangedLayout
// then compares with. A class with no stored rows shows its design's layout, and a
// window closed as it opened stores nothing, the next opening showing the same.
void LayoutShown(int nTrieda, const TGridLayout& layout);
