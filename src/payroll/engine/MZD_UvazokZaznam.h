#pragma once
#include "system/data/records/SYS_ZaznamPopis.h"

#include <QList>
#include <QVariant>
#include <utility>

class TSYS_Zaznam;
struct TMZD_VypocetStav;

// The computed pay of one contract in one month (class 930, folder 930, the record
// year the working year): a snapshot of the contract and its wage data, the days,
// hours and vacation of the month, the bases of average earnings, the manual fund
// switches, the social-insurance data and every fund's bases and contributions.
// Only the payroll computation writes the records, one per contract it computes.
class TMZD_UvazokZaznam {
public:
  static constexpr int nTrieda = 930;
  static TSYS_ZaznamPopis PopisTriedy();
  // Fills the new record zaznam (started by FReset) with the contract computed in
  // stav: its values from the contract list and what the computation gave.
  static void Vypln(TSYS_Zaznam& zaznam, const TMZD_VypocetStav& stav);

  // What the computation's result records share: their columns with the values of a
  // computation, the fund columns of one added, the description of such a record,
  // and a new record filled with the values (a date not set leaves its column empty).
  using THodnoty = QList<std::pair<const char*, QVariant>>;
  static void PridajFondy(THodnoty& a, const TMZD_VypocetStav& stav);
  static TSYS_ZaznamPopis Popis(const QString& sTabulka, const THodnoty& aHodnoty);
  static void Vypln(TSYS_Zaznam& zaznam, const THodnoty& aHodnoty);

  // The overview of a result class over table sTabulka, which nobody is to browse:
  // one column saying so, beside the hidden record number.
  static TSYS_ZaznamPopis PopisUpozornenia(const QString& sTabulka);
  // That overview of the contract results.
  static TSYS_ZaznamPopis PopisPrehladu();
};
