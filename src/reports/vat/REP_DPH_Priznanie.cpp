/*
 * Gathers the data of one VAT return from the firm's database row and the confirmed line dialog,
 * and answers for single amounts and the period text.
 */
#include "reports/vat/REP_DPH_Priznanie.h"

#include "reports/vat/REP_DPH_PopisVST.h"
#include "reports/vat/REP_DPH_PriznanieVST.h"
#include "system/data/datasets/SYS_Query.h"

#include <QCheckBox>

// Uses the same naming as the dialog, so both agree on keys.
Currency TREP_DPH_Priznanie::Riadok(int nRiadok) const {
  return aRiadky.value(TREP_DPH_PopisVST::Meno(nRiadok));
}

// A month wins over a quarter; with neither, the year stands alone.
QString TREP_DPH_Priznanie::Obdobie() const {
  QString s = QString::number(nRok);
  if (nMesiac > 0)
    s += QStringLiteral("M%1").arg(nMesiac, 2, 10, QLatin1Char('0'));
  else if (nStvrtrok > 0)
    s += QStringLiteral("Q%1").arg(nStvrtrok);
  return sDruh.isEmpty() ? s : s + u'_' + sDruh;
}

// Needs nRok set beforehand.
void TREP_DPH_Priznanie::NacitajFirmu() {
  auto q = CreateQuery();
  q->SQL = QStringList{QStringLiteral("SELECT * FROM ksz.firma WHERE rok = :rok")};
  q->SetParam(QStringLiteral("rok"), nRok);
  q->Open();
  if (q->IsEmpty())
    return;
  q->First();
  const auto s = [&q](const char* sPole) { return q->FieldByName(QLatin1String(sPole)).AsString(); };
  sDic = s("dic");
  sIcDph = s("icdph");
  sNazov = s("firma_nazov");
  sNazov2 = s("firma_nazov2");
  sUlica = s("ulica");
  sCislo = s("cislo");
  sPsc = s("psc");
  sObec = s("obec");
  sTelefon = s("telefon");
  sEmail = s("email");
}

// An amount already held under the same name is replaced.
void TREP_DPH_Priznanie::NacitajRiadky(const TREP_DPH_PriznanieVST& d) {
  for (const QString& sMeno : d.Mena())
    aRiadky.insert(sMeno, d.Hodnota(sMeno));
  bPodm = d.chkPodm->isChecked();
}
