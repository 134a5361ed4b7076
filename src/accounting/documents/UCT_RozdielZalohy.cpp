/*
 * Moves the main-currency residue of an invoice between NEUHR_SUMA in its header and zal_rozdiel
 * on its lines. Both public update functions go through Vyrovnaj and differ in where the sum
 * parked earlier comes from: the caller, who read it with GetRozdielZalohy, or the update
 * statement itself. Lines are changed in the database at once, the header only in the data set, so
 * the two agree again only when the caller has saved the header.
 */
#include "accounting/documents/UCT_RozdielZalohy.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <optional>

namespace {

// Only U selects the payables lines; every other value falls to the receivables.
QString TabulkaRiadkov(const QString& sTyp) {
  return sTyp == QLatin1String("U") ? QStringLiteral("ksz.zavazky_polozka") : QStringLiteral("ksz.pohladavky_polozka");
}

} // namespace

bool GetRozdielZalohy(int nDoklad, const QString& sTyp, Currency& nRozdiel) {
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT coalesce(sum(zal_rozdiel), 0) FROM %1 WHERE cislo_subjektu = :doklad")
            .arg(TabulkaRiadkov(sTyp)),
        {{QStringLiteral("doklad"), nDoklad}});
    // An aggregate without GROUP BY returns one row even for an invoice without lines, so row 0
    // exists and holds 0 then.
    nRozdiel = r.AsCurrency(0, 0);
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri vyrovnaní faktúry !"), ExceptionText(std::current_exception())));
    return false;
  }
}

namespace {

// nPredtym absent: the residues parked before are read by the update that takes them
// off the lines, in its statement.
bool Vyrovnaj(TSYS_DataSet& hlavicka, const QString& sTyp, const std::optional<Currency>& nPredtym,
              bool& bZmenaRiadkov) {
  bZmenaRiadkov = false;
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    const QString sTabulka = TabulkaRiadkov(sTyp);
    const int nDoklad = hlavicka.FieldByName("CISLO_SUBJEKTU").AsInteger();
    const Currency nNeuhr = hlavicka.FieldByName("NEUHR_SUMA").AsCurrency();
    const Currency nNeuhrCM = hlavicka.FieldByName("NEUHR_SUMA_CM").AsCurrency();
    // Example: advances drawn, 0.00 due in the foreign currency and 0.03 in the main one: 0.03
    // goes onto the line and the header falls to 0. The test is for non-zero, so a negative
    // residue is parked the same way.
    if (hlavicka.FieldByName("ZALOHA_SUMA_CM").AsCurrency() != Currency() && nNeuhrCM == Currency() && nNeuhr != Currency()) {
      c.Exec(QStringLiteral("UPDATE %1 SET zal_rozdiel = :rozdiel WHERE cislo_objektu = (SELECT max(cislo_objektu) "
                            "FROM %1 WHERE cislo_subjektu = :doklad AND coalesce(zaloha, 0) > 0)")
                 .arg(sTabulka),
             {{QStringLiteral("rozdiel"), CurrVar(nNeuhr.RoundHalfUp(2))}, {QStringLiteral("doklad"), nDoklad}});
      bZmenaRiadkov = true;
      // Cleared only after the line update went through; if that throws, the header keeps its
      // amount.
      hlavicka.FieldByName("NEUHR_SUMA").SetAsCurrency(Currency());
    } else if (nNeuhrCM != Currency()) {
      // Example: with 10.00 due and 0.03 parked, NEUHR_SUMA becomes 10.03 and the lines hold 0.
      const TSYS_Params params{{QStringLiteral("doklad"), nDoklad}};
      Currency nParkovane;
      if (nPredtym) {
        c.Exec(QStringLiteral("UPDATE %1 SET zal_rozdiel = 0 WHERE cislo_subjektu = :doklad "
                              "AND coalesce(zal_rozdiel, 0) <> 0")
                   .arg(sTabulka),
               params);
        bZmenaRiadkov = true;
        // The caller's figure is added as it stands, so it must be freshly read for each call;
        // passing it twice would add the residue twice.
        nParkovane = *nPredtym;
      } else {
        // The lines that kept none add nothing to the sum; how many lines changed
        // says whether the form must read its lines again.
        const TSYS_Result r = c.Exec(QStringLiteral("WITH o AS (SELECT cislo_objektu, zal_rozdiel FROM %1 WHERE "
                                                    "cislo_subjektu = :doklad AND coalesce(zal_rozdiel, 0) <> 0 FOR UPDATE), "
                                                    "u AS (UPDATE %1 t SET zal_rozdiel = 0 FROM o WHERE t.cislo_objektu = "
                                                    "o.cislo_objektu RETURNING o.zal_rozdiel) "
                                                    "SELECT coalesce(sum(zal_rozdiel), 0), count(*) FROM u")
                                         .arg(sTabulka),
                                     params);
        // RETURNING takes the amount from o, read before the update; the row of t would already
        // give the new 0. A repeated call finds no parked lines and adds 0.
        nParkovane = r.AsCurrency(0, 0);
        bZmenaRiadkov = r.AsInteger(0, 1) > 0;
      }
      hlavicka.FieldByName("NEUHR_SUMA").SetAsCurrency(nNeuhr + nParkovane);
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri vyrovnaní faktúry !"), ExceptionText(std::current_exception())));
    return false;
  }
}

} // namespace

bool UpdateRozdielZalohy(TSYS_DataSet& hlavicka, const QString& sTyp, const Currency& nPredtym) {
  bool bZmenaRiadkov = false;
  // The flag is dropped here: this variant doesn't tell its caller whether lines changed.
  return Vyrovnaj(hlavicka, sTyp, nPredtym, bZmenaRiadkov);
}

bool VyrovnajRozdielZalohy(TSYS_DataSet& hlavicka, const QString& sTyp, bool& bZmenaRiadkov) {
  return Vyrovnaj(hlavicka, sTyp, std::nullopt, bZmenaRiadkov);
}
