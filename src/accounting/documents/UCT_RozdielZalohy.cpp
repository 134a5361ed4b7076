#include "accounting/documents/UCT_RozdielZalohy.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <optional>

namespace {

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
    nRozdiel = r.AsCurrency(0, 0);
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri vyrovnaní faktúry !"), ExceptionText(std::current_exception())));
    return false;
  }
}

namespace {

// What the lines keep parked, as the caller knows it: the sum, and whether any line keeps one.
struct TParkovane {
  Currency nSuma;
  bool bNiektory = true;
};

// predtym absent: the residues parked before are read by the update that takes them
// off the lines, in its statement. *pZmenene: whether the lines were written.
bool Vyrovnaj(TSYS_DataSet& hlavicka, const QString& sTyp, const std::optional<TParkovane>& predtym,
              bool* pZmenene = nullptr) {
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    const QString sTabulka = TabulkaRiadkov(sTyp);
    const int nDoklad = hlavicka.FieldByName("CISLO_SUBJEKTU").AsInteger();
    const Currency nNeuhr = hlavicka.FieldByName("NEUHR_SUMA").AsCurrency();
    const Currency nNeuhrCM = hlavicka.FieldByName("NEUHR_SUMA_CM").AsCurrency();
    bool bZmenene = false;
    if (hlavicka.FieldByName("ZALOHA_SUMA_CM").AsCurrency() != Currency() && nNeuhrCM == Currency() && nNeuhr != Currency()) {
      c.Exec(QStringLiteral("UPDATE %1 SET zal_rozdiel = :rozdiel WHERE cislo_objektu = (SELECT max(cislo_objektu) "
                            "FROM %1 WHERE cislo_subjektu = :doklad AND coalesce(zaloha, 0) > 0)")
                 .arg(sTabulka),
             {{QStringLiteral("rozdiel"), CurrVar(nNeuhr.RoundHalfUp(2))}, {QStringLiteral("doklad"), nDoklad}});
      hlavicka.FieldByName("NEUHR_SUMA").SetAsCurrency(Currency());
      bZmenene = true;
    } else if (nNeuhrCM != Currency()) {
      const TSYS_Params params{{QStringLiteral("doklad"), nDoklad}};
      Currency nParkovane;
      if (predtym) {
        // Lines that keep none need no write.
        if (predtym->bNiektory) {
          c.Exec(QStringLiteral("UPDATE %1 SET zal_rozdiel = 0 WHERE cislo_subjektu = :doklad "
                                "AND coalesce(zal_rozdiel, 0) <> 0")
                     .arg(sTabulka),
                 params);
          bZmenene = true;
        }
        nParkovane = predtym->nSuma;
      } else {
        // The lines that kept none add nothing to the sum.
        nParkovane = c.Exec(QStringLiteral("WITH o AS (SELECT cislo_objektu, zal_rozdiel FROM %1 WHERE cislo_subjektu = "
                                           ":doklad AND coalesce(zal_rozdiel, 0) <> 0 FOR UPDATE), u AS (UPDATE %1 t "
                                           "SET zal_rozdiel = 0 FROM o WHERE t.cislo_objektu = o.cislo_objektu "
                                           "RETURNING o.zal_rozdiel) SELECT coalesce(sum(zal_rozdiel), 0) FROM u")
                                .arg(sTabulka),
                            params)
                         .AsCurrency(0, 0);
        bZmenene = true;
      }
      hlavicka.FieldByName("NEUHR_SUMA").SetAsCurrency(nNeuhr + nParkovane);
    }
    if (pZmenene)
      *pZmenene = bZmenene;
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri vyrovnaní faktúry !"), ExceptionText(std::current_exception())));
    return false;
  }
}

} // namespace

bool UpdateRozdielZalohy(TSYS_DataSet& hlavicka, const QString& sTyp, const Currency& nPredtym, bool* pZmenene) {
  return Vyrovnaj(hlavicka, sTyp, TParkovane{nPredtym}, pZmenene);
}

bool VyrovnajRozdielZalohy(TSYS_DataSet& hlavicka, const QString& sTyp) { return Vyrovnaj(hlavicka, sTyp, std::nullopt); }

bool VyrovnajRozdielZalohy(TSYS_DataSet& hlavicka, const QString& sTyp, const TSYS_DataSet& riadky, bool& bZmenene) {
  TParkovane parkovane{Currency(), false};
  const int nPole = riadky.FieldByName("ZAL_ROZDIEL").Index();
  for (int i = 0; i < riadky.RecordCount(); ++i) {
    const Currency n = riadky.RowValue(i, nPole).value<Currency>(); // an amount or NULL
    if (n != Currency()) {
      parkovane.nSuma += n;
      parkovane.bNiektory = true;
    }
  }
  return Vyrovnaj(hlavicka, sTyp, parkovane, &bZmenene);
}
