#pragma once
#include "system/data/records/SYS_UctRiadok.h"

#include <QList>

class TSYS_DataSet;

// The journal lines of a realised stock document as the posting engine asks them of
// class 707: a purchase's price difference first, unless prices are posted by hand,
// then each line's stock value with the store and the material group on the side of
// the group's stock account, and its surcharge where it has one. Raises EKolmar with
// the refusal (an entered document is not posted).
QList<TUctRiadok> UctujSkladovyDoklad(TSYS_DataSet& h, TSYS_DataSet& p);
