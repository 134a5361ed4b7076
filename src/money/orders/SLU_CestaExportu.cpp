/*
 * Finds the folder to propose for exporting a payment order and stores the one that was used.
 * Nacitaj asks the order's bank account first and then the payroll's configuration through
 * CestaMiezd; Zapamataj prefers the account in the same way but writes to the configuration only
 * for one folder of orders.
 */
#include "money/orders/SLU_CestaExportu.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

namespace {

constexpr int nTriedaBankovychUctov = 20;
const QString sChyba = QStringLiteral("Chyba pri doplnení cesty exportu na bankový účet !");

// Dereferences SYS_ConnectionForm without a test, so the form must exist before a method here is
// called.
TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

int Rok() { return SYS_Global->sRok.toInt(); }

} // namespace

QString TSLU_CestaExportu::CestaMiezd() {
  try {
    return Work()
        .Value(QStringLiteral("SELECT coalesce(cesta, '') FROM ksz.mzd_konfig_prikaz WHERE rok = :rok"),
               {{QStringLiteral("rok"), Rok()}})
        .toString();
  } catch (const EKolmar&) {
    // Only a proposal: without it the dialog proposes the user's home folder.
    return {};
  }
}

TSLU_CestaExportu::TPociatok TSLU_CestaExportu::Nacitaj(int nPrikaz) {
  TPociatok p;
  if (nPrikaz > 0) {
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT coalesce(u.cesta, ''), coalesce(b.refer, '') FROM ksz.prikazy_hlavicka h "
                       "LEFT JOIN ksz.bankove_ucty u ON u.cislo_subjektu = h.ucet_banky "
                       "LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = h.kod_banky WHERE h.cislo_subjektu = :prikaz"),
        {{QStringLiteral("prikaz"), nPrikaz}});
    // The left joins keep the order's row even without an account or bank, with empty texts; no
    // row at all leaves both members empty.
    if (r.RowCount()) {
      p.sCesta = r.AsString(0, 0).trimmed();
      p.sKodBanky = r.AsString(0, 1);
    }
  }
  // Tested after trimming, so a stored path of blanks counts as none.
  if (p.sCesta.isEmpty())
    p.sCesta = CestaMiezd().trimmed();
  return p;
}

bool TSLU_CestaExportu::Zapamataj(int nPrikaz, int nZlozka, const QString& sCesta) {
  try {
    const int nUcet = Work()
                          .Value(QStringLiteral("SELECT coalesce(ucet_banky, 0) FROM ksz.prikazy_hlavicka "
                                                "WHERE cislo_subjektu = :prikaz"),
                                 {{QStringLiteral("prikaz"), nPrikaz}})
                          .toInt();
    // With an account the method ends here either way, so a failed write does not fall back on the
    // payroll's configuration.
    if (nUcet > 0) {
      if (SetTriedaVarS(nTriedaBankovychUctov, nUcet, QStringLiteral("cesta"), sCesta))
        return true;
      SYS_Error->SetFail(sChyba);
      return false;
    }
    // An UPDATE that finds no row for the year changes nothing, and the method still answers true.
    if (nZlozka == nZlozkaPrikazovMiezd)
      Work().Exec(QStringLiteral("UPDATE ksz.mzd_konfig_prikaz SET cesta = :cesta WHERE rok = :rok"),
                  {{QStringLiteral("cesta"), sCesta}, {QStringLiteral("rok"), Rok()}});
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(sChyba, e.Text()));
    return false;
  }
}
