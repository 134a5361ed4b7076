#pragma once

// The working year's tax depreciation of every card registered up to it (function
// 64): computed, each card's tax columns updated and one depreciation row written
// per card and year, or cancelled, the card's columns restored and the row deleted.
// One transaction, nested in the caller's; the year's state rows are locked first and
// the state checked under the lock. The outcome is reported through SYS_Error.
void SpracujDanoveOdpisy(bool bVypocet);
