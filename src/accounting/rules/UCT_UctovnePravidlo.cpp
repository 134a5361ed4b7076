#include "accounting/rules/UCT_UctovnePravidlo.h"

#include "system/core/SYS_Error.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_DataSet.h"
#include "system/data/SYS_ZaznamPopis.h"

#include <QHash>

namespace {

QHash<int, TUCT_UctovnePravidlo>& Pravidla() {
  static QHash<int, TUCT_UctovnePravidlo> a;
  return a;
}

// Header h and lines p of document nCislo of class nTrieda, as the class's record
// form reads them; false after a reported failure.
bool NacitajDoklad(const TUCT_UctovnePravidlo& pravidlo, int nTrieda, int nCislo, TSYS_DataSet& h, TSYS_DataSet& p) {
  const auto otvor = [nCislo](TSYS_DataSet& ds, const TSYS_ZaznamPopis& popis) {
    popis.Vytvor(ds);
    ds.SetParam(QStringLiteral("cislo_subjektu"), nCislo);
    ds.Open();
  };
  QString sChyba = QStringLiteral("Chyba pri načítaní záznamu pre subjekt %1 !");
  try {
    otvor(h, pravidlo.fHlavicka());
    if (h.IsEmpty()) {
      SYS_Error->SetFail(QStringLiteral("Chyba - počet načítaných záznamov je 0 (trieda %1) !").arg(nTrieda));
      return false;
    }
    sChyba = QStringLiteral("Chyba pri načítaní položiek pre subjekt %1 !");
    otvor(p, pravidlo.fPolozky());
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(sChyba.arg(nCislo), ExceptionText(std::current_exception())));
    return false;
  }
}

} // namespace

bool TUCT_UctovnePravidlo::Register(int nTrieda, TSYS_ZaznamPopis (*fHlavicka)(), TSYS_ZaznamPopis (*fPolozky)(),
                                    TRiadky fRiadky, const QString& sChyba) {
  Pravidla().insert(nTrieda, TUCT_UctovnePravidlo{fHlavicka, fPolozky, fRiadky, sChyba});
  return true;
}

const TUCT_UctovnePravidlo* TUCT_UctovnePravidlo::Najdi(int nTrieda) {
  const auto it = Pravidla().constFind(nTrieda);
  return it == Pravidla().constEnd() ? nullptr : &*it;
}

QList<TUctRiadok> TUCT_UctovnePravidlo::Riadky(int nTrieda, int nCislo) const {
  TSYS_Connection* pWork = &SYS_ConnectionForm->SQLConnect;
  TSYS_DataSet h(pWork), p(pWork);
  if (!NacitajDoklad(*this, nTrieda, nCislo, h, p))
    throw EKolmar(QStringLiteral("Doklad sa nedá načítať !"));
  return fRiadky(h, p);
}
