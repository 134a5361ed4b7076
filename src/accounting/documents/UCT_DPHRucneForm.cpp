/*
 * Runs a modal dialog over tblParam, a one-record in-memory dataset whose fields exist twice,
 * plain for the document currency and with the suffix "_TM" for the main one. Napln loads the
 * record and the parameters of the calculation; after that, field change handlers route a new
 * total to RozdelCelkom and a new VAT amount to ZmenaDPH, which write the dependent fields back.
 * bPlnenie is shared by all of these and marks writes made by code, so that they don't start
 * another calculation. Closing passes through done, which commits the record before Hodnota is
 * read.
 */
#include "accounting/documents/UCT_DPHRucneForm.h"

#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

TUCT_DPHRucneForm::TUCT_DPHRucneForm(QWidget* pParent) : TSYS_BaseForm(pParent) {
  setObjectName(QStringLiteral("UCT_DPHRucneForm"));
  setWindowTitle(QStringLiteral("Ručný prepočet DPH"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The suffix builds both sets of fields in one pass, and the handlers below use the same suffix
  // to stay within one currency.
  for (const QString& sTM : {QString(), QStringLiteral("_TM")})
    for (const char* s : {"SUMA_CELKOM", "SUMA_ZAKLAD", "SUMA_DPH", "SUMA_DPH_UPR"})
      tblParam.AddField(QString::fromLatin1(s) + sTM, TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00");
  tblParam.CreateDataSet();
  // The dialog works on this single record; Napln overwrites its values and never adds another.
  tblParam.Append();

  auto* pDoklad = new QGroupBox(QStringLiteral("Mena dokladu"), this);
  TSYS_FormLayout doklad(pDoklad, tblParam);
  doklad.Row("Suma celkom:", Calc("suma_celkom").Do(edtSumaCelkom))
      .Row("Základ:", Calc("suma_zaklad").ReadOnly().Do(edtSumaZaklad))
      .Row("DPH:", Calc("suma_dph").Do(edtSumaDPH))
      .Row("Upravená suma DPH:", Calc("suma_dph_upr").Do(edtSumaDPH_Upr));
  // The label is fetched by grid position, so the total has to stay the first row of its group.
  lblSumaCelkom = qobject_cast<QLabel*>(doklad.Layout()->itemAtPosition(0, 0)->widget());
  lblSumaCelkom->setObjectName(QStringLiteral("lblSumaCelkom"));
  chkTM = new QCheckBox(QStringLiteral("upraviť sumu aj v tuzemskej mene"), this);
  chkTM->setObjectName(QStringLiteral("chkTM"));
  auto* pTM = new QGroupBox(QStringLiteral("Tuzemská mena"), this);
  TSYS_FormLayout tm(pTM, tblParam);
  tm.Row("Suma celkom:", Calc("suma_celkom_tm").Do(edtSumaCelkomTM))
      .Row("Základ:", Calc("suma_zaklad_tm").ReadOnly().Do(edtSumaZakladTM))
      .Row("DPH:", Calc("suma_dph_tm").Do(edtSumaDPHTM))
      .Row("Upravená suma DPH:", Calc("suma_dph_upr_tm").Do(edtSumaDPH_UprTM));
  lblSumaCelkomTM = qobject_cast<QLabel*>(tm.Layout()->itemAtPosition(0, 0)->widget());
  lblSumaCelkomTM->setText(QStringLiteral("Suma celkom ") + SYS_Global->GetHlavnaMena() + QLatin1Char(':'));
  for (auto [p, s] : {std::pair{edtSumaCelkom, "edtSumaCelkom"}, {edtSumaZaklad, "edtSumaZaklad"},
                      {edtSumaDPH, "edtSumaDPH"}, {edtSumaDPH_Upr, "edtSumaDPH_Upr"},
                      {edtSumaCelkomTM, "edtSumaCelkomTM"}, {edtSumaZakladTM, "edtSumaZakladTM"},
                      {edtSumaDPHTM, "edtSumaDPHTM"}, {edtSumaDPH_UprTM, "edtSumaDPH_UprTM"}})
    p->setObjectName(QString::fromLatin1(s));
  for (QWidget* p : {edtSumaCelkomTM, edtSumaZakladTM, edtSumaDPHTM, edtSumaDPH_UprTM})
    p->setEnabled(false);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  auto* pTlacidla = new QHBoxLayout;
  pTlacidla->addStretch();
  pTlacidla->addWidget(btnOK);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(pDoklad);
  pLayout->addWidget(chkTM);
  pLayout->addWidget(pTM);
  pLayout->addLayout(pTlacidla);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  // clicked is emitted for the user's click but not for setChecked, so code that sets the tick
  // must call chkTMClick itself.
  connect(chkTM, &QCheckBox::clicked, this, &TUCT_DPHRucneForm::chkTMClick);
  for (const QString& sTM : {QString(), QStringLiteral("_TM")}) {
    // nDec is read when the total changes, not when the handler is made, so the value from the
    // latest Napln applies. The main currency is split to 2 decimals.
    tblParam.FieldByName(QStringLiteral("SUMA_CELKOM") + sTM).OnChange = [this, sTM](TSYS_Field&) {
      if (!bPlnenie)
        RozdelCelkom(sTM, sTM.isEmpty() ? nDec : 2);
    };
    tblParam.FieldByName(QStringLiteral("SUMA_DPH") + sTM).OnChange = [this, sTM](TSYS_Field&) {
      if (!bPlnenie)
        ZmenaDPH(sTM);
    };
  }
  FormCreate();
}

void TUCT_DPHRucneForm::Nastav(const QString& sPole, const Currency& c) { tblParam.FieldByName(sPole).SetAsCurrency(c); }

Currency TUCT_DPHRucneForm::Hodnota(const QString& sPole) const { return tblParam.FieldByName(sPole).AsCurrency(); }

bool TUCT_DPHRucneForm::UpravitTM() const { return chkTM->isChecked(); }

void TUCT_DPHRucneForm::Napln(int npSadzba, const Currency& npSumaCelkom, const Currency& npSumaZaklad,
                              const Currency& npSumaDPH, const Currency& npSumaDPH_Upr, const Currency& npSumaCelkomTM,
                              const Currency& npSumaZakladTM, const Currency& npSumaDPHTM,
                              const Currency& npSumaDPH_UprTM, const QString& spOds, const QDate& dpDatum, int npDec) {
  nSadzba = npSadzba;
  sOds = spOds;
  dDatum = dpDatum;
  nDec = npDec;
  // Without the flag, loading SUMA_CELKOM and SUMA_DPH would recalculate the other fields from a
  // half-filled record.
  bPlnenie = true;
  Nastav(QStringLiteral("SUMA_CELKOM"), npSumaCelkom);
  Nastav(QStringLiteral("SUMA_ZAKLAD"), npSumaZaklad);
  Nastav(QStringLiteral("SUMA_DPH"), npSumaDPH);
  Nastav(QStringLiteral("SUMA_DPH_UPR"), npSumaDPH_Upr);
  Nastav(QStringLiteral("SUMA_CELKOM_TM"), npSumaCelkomTM);
  Nastav(QStringLiteral("SUMA_ZAKLAD_TM"), npSumaZakladTM);
  Nastav(QStringLiteral("SUMA_DPH_TM"), npSumaDPHTM);
  Nastav(QStringLiteral("SUMA_DPH_UPR_TM"), npSumaDPH_UprTM);
  bPlnenie = false;
  tblParam.Post();
  tblParam.Edit();
  // bDphCerpanie must be set before Napln or Enter, because it is read here and in chkTMClick. It
  // locks the totals only; the VAT amounts stay editable.
  edtSumaCelkom->setEnabled(!bDphCerpanie);
  chkTMClick();
}

void TUCT_DPHRucneForm::Enter(int npSadzba, const Currency& npSumaCelkom, const Currency& npSumaZaklad,
                              const Currency& npSumaDPH, const Currency& npSumaDPH_Upr, const Currency& npSumaCelkomTM,
                              const Currency& npSumaZakladTM, const Currency& npSumaDPHTM,
                              const Currency& npSumaDPH_UprTM, const QString& spOds, const QDate& dpDatum, int npDec) {
  Napln(npSadzba, npSumaCelkom, npSumaZaklad, npSumaDPH, npSumaDPH_Upr, npSumaCelkomTM, npSumaZakladTM, npSumaDPHTM,
        npSumaDPH_UprTM, spOds, dpDatum, npDec);
  exec();
}

void TUCT_DPHRucneForm::chkTMClick() {
  const bool bTM = chkTM->isChecked();
  edtSumaCelkomTM->setEnabled(bTM && !bDphCerpanie);
  edtSumaDPHTM->setEnabled(bTM && edtSumaDPH->isEnabled());
  edtSumaDPH_UprTM->setEnabled(edtSumaDPHTM->isEnabled());
}

void TUCT_DPHRucneForm::RozdelCelkom(const QString& sTM, int nDecimals) {
  // nSuma goes in as the gross total and comes back as the base, which is why it is stored in
  // SUMA_ZAKLAD below.
  Currency nSuma = Hodnota(QStringLiteral("SUMA_CELKOM") + sTM), nDPH, nUpr, nDokladu;
  if (!VypocetDPH(nSadzba, true, sOds, nSuma, nDPH, nUpr, nDokladu, dDatum, nDecimals, true))
    return;
  // SUMA_DPH has a handler of its own: unguarded, writing it would run ZmenaDPH in the middle of
  // the split.
  bPlnenie = true;
  Nastav(QStringLiteral("SUMA_ZAKLAD") + sTM, nSuma);
  Nastav(QStringLiteral("SUMA_DPH") + sTM, nDPH);
  Nastav(QStringLiteral("SUMA_DPH_UPR") + sTM, nUpr);
  bPlnenie = false;
}

// Example with nDec 2: total 120.00, typed VAT 19.99 and a deduction coefficient of 0.5 give a
// base of 100.01 and a deductible VAT of 9.995, rounded to 10.00.
void TUCT_DPHRucneForm::ZmenaDPH(const QString& sTM) {
  const Currency nDPH = Hodnota(QStringLiteral("SUMA_DPH") + sTM);
  Currency nUpr;
  try {
    // Computed before any field is written, so a failure is reported and leaves the base and the
    // deductible VAT as they were.
    nUpr = (nDPH * KoeficientOdpoctu(sOds)).RoundHalfUp(nDec);
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri výpočte sumy DPH !"), ExceptionText(std::current_exception())));
    return;
  }
  bPlnenie = true;
  Nastav(QStringLiteral("SUMA_ZAKLAD") + sTM, Hodnota(QStringLiteral("SUMA_CELKOM") + sTM) - nDPH);
  Nastav(QStringLiteral("SUMA_DPH_UPR") + sTM, nUpr);
  bPlnenie = false;
}

// Accepting and rejecting a QDialog both end in done. If the record can't be committed, returning
// early keeps the dialog open.
void TUCT_DPHRucneForm::done(int nResult) {
  if (!TSYS_FieldLink::CommitRecord(tblParam))
    return;
  TSYS_BaseForm::done(nResult);
}
