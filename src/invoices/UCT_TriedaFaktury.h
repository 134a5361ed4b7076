#pragma once
#include <QString>

class TSYS_ZaznamPopis;

// What an invoice overview names of the class it lists, so that the overviews of the
// other documents on the same tables keep its row colours, posting dates and
// deletion: the descriptions of the class's header and lines and the posting date
// column the year's podla_dodania chooses.
struct TUCT_TriedaFaktury {
  TSYS_ZaznamPopis (*fHlavicka)();
  TSYS_ZaznamPopis (*fRiadky)();
  QString (*fUctovnyDatum)(const QString& sPodlaDodania);
};
