#pragma once

// The two year-end functions of the asset cards, each in one transaction under the
// year's locks, their outcome reported through SYS_Error.

// The recalculation of the accounting depreciation (function 63), in December after
// the month's depreciation: every card in use gets the year's depreciation recomputed
// month by month from its current parameters, and the difference to what the months
// booked is booked by the additional depreciation kind.
void PrepocitajUctovneOdpisy();

// The asset year closing (function 65), once December is closed and a later year is
// open: the machines of the cards retired in the year are marked retired, the cards
// carried into the next year advance their year counters and clear the year's
// depreciation, and the asset year is closed. bBezSpracovania closes a year with no
// card in use in one step.
void UzavriRokMajetku(bool bBezSpracovania);
