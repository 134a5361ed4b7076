#pragma once

// The cancel of the last month closing of the working year (function 140): in one
// transaction under the year's locks, the cards entered in the open month are
// deleted (their records detached), every card archived at the closing gets its
// copy back less that month's depreciation, a closed December also takes back the
// year's tax depreciation, the month's archive is deleted, and the open month's
// records and the closed month's automatic depreciation records are reversed.
// nAktMes is the asset month the dialog showed; a run finding another stored month
// is refused. The outcome is reported through SYS_Error.
void ZrusMesacneSpracovanie(int nAktMes);
