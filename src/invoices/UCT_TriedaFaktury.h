#pragma once
#include <QString>

class TSYS_ZaznamPopis;

// What an invoice overview names of the class it lists, so that the overviews of the
// other documents on the same tables keep its row colours and deletion: the
// descriptions of the class's header and lines. (The posting date column is the
// class's, registered with its posting rule.)
struct TUCT_TriedaFaktury {
  TSYS_ZaznamPopis (*fHlavicka)();
  TSYS_ZaznamPopis (*fRiadky)();
};
