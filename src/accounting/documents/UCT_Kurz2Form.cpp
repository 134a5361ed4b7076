/*
 * Shows a modal dialog that relates one payment amount to two others, in the main currency and in
 * a second foreign currency, and derives a rate for each pair. The values live in the single row
 * of tblParam, which Napln fills and the editors change. Each change of an amount leads to
 * Prepocitaj, which rewrites the two read-only rates. Enter fills the row before showing the
 * dialog, and the amounts can be read from the row once it has closed.
 */
#include "accounting/documents/UCT_Kurz2Form.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Prepocet.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

TUCT_Kurz2Form::TUCT_Kurz2Form(QWidget* pParent) : TSYS_BaseForm(pParent) {
  setObjectName(QStringLiteral("UCT_Kurz2Form"));
  setWindowTitle(QStringLiteral("Prepočet"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  for (const char* s : {"SUMA_CM", "SUMA_SK", "SUMA_CM2"})
    tblParam.AddField(QString::fromLatin1(s), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00");
  for (const char* s : {"KURZ", "KURZ2"})
    tblParam.AddField(QString::fromLatin1(s), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.0000");
  for (const char* s : {"POCET_MENY", "POCET_MENY2"})
    tblParam.AddField(QString::fromLatin1(s), TFieldType::Currency).DisplayFormat = QStringLiteral(",0");
  tblParam.CreateDataSet();
  tblParam.Append();

  auto* pSumy = new QWidget(this);
  TSYS_FormLayout layout(pSumy, tblParam);
  layout.Row("Suma", Calc("suma_cm").Do(edtSumaCM))
      .Row("Kurz", Calc("kurz").ReadOnly().Do(edtKurz), "Počet meny:", Calc("pocet_meny").ReadOnly().Do(edtPocetMeny))
      .Row("Suma", Calc("suma_sk").Do(edtSumaSK))
      .Row("Kurz", Calc("kurz2").ReadOnly().Do(edtKurz2), "Počet meny:",
           Calc("pocet_meny2").ReadOnly().Do(edtPocetMeny2))
      .Row("Suma", Calc("suma_cm2").Do(edtSumaCM2));
  // The order of this array is the order of the layout rows: index 0 is the caption of SUMA_CM,
  // index 3 that of KURZ2. A row added or moved above needs the same change here and in the loop's
  // count.
  QLabel** aLabels[] = {&lblSumaCM, &lblKurz, &lblSumaSK, &lblKurz2, &lblSumaCM2};
  for (int i = 0; i < 5; ++i)
    *aLabels[i] = qobject_cast<QLabel*>(layout.Layout()->itemAtPosition(i, 0)->widget());
  for (auto [p, s] : {std::pair{edtSumaCM, "edtSumaCM"}, {edtKurz, "edtKurz"}, {edtPocetMeny, "edtPocetMeny"},
                      {edtSumaSK, "edtSumaSK"}, {edtKurz2, "edtKurz2"}, {edtPocetMeny2, "edtPocetMeny2"},
                      {edtSumaCM2, "edtSumaCM2"}})
    p->setObjectName(QString::fromLatin1(s));
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnZrus = new QPushButton(QStringLiteral("Zruš"), this);
  btnZrus->setObjectName(QStringLiteral("btnZrus"));
  auto* pTlacidla = new QHBoxLayout;
  pTlacidla->addStretch();
  pTlacidla->addWidget(btnOK);
  pTlacidla->addWidget(btnZrus);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(pSumy);
  pLayout->addLayout(pTlacidla);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnZrus, &QPushButton::clicked, this, &QDialog::reject);
  // The three amounts start a recalculation, the rates do not, so Prepocitaj can write KURZ and
  // KURZ2 without triggering itself. Napln sets bPlnenie to hold this back until all its values
  // are in.
  for (const char* s : {"SUMA_CM", "SUMA_SK", "SUMA_CM2"})
    tblParam.FieldByName(s).OnChange = [this](TSYS_Field&) {
      if (!bPlnenie)
        Prepocitaj();
    };
  FormCreate();
}

// Reads from the current row, so during editing it gives the value the row has at that moment;
// Prepocitaj and the amount getters both go through it.
Currency TUCT_Kurz2Form::Hodnota(const QString& sPole) const { return tblParam.FieldByName(sPole).AsCurrency(); }

void TUCT_Kurz2Form::Napln(const QString& sMena1, const QString& sMena2, const Currency& nSumaCM1,
                           const Currency& nKurz1, const Currency& nPocetMeny1, const Currency& nSumaCM2,
                           const Currency& nPocetMeny2, const Currency& nSumaSK) {
  const QString sHlavna = SYS_Global->GetHlavnaMena();
  lblSumaCM->setText(QStringLiteral("Suma (") + sMena1 + QStringLiteral("):"));
  lblKurz->setText(QStringLiteral("Kurz (") + sMena1 + QStringLiteral(" <-> ") + sHlavna + QStringLiteral("):"));
  lblSumaSK->setText(QStringLiteral("Suma (") + sHlavna + QStringLiteral("):"));
  // The second rate ties the two foreign currencies directly to each other, while the first one is
  // against the main currency.
  lblKurz2->setText(QStringLiteral("Kurz (") + sMena1 + QStringLiteral(" <-> ") + sMena2 + QStringLiteral("):"));
  lblSumaCM2->setText(QStringLiteral("Suma (") + sMena2 + QStringLiteral("):"));
  bPlnenie = true;
  const auto nastav = [this](const char* s, const Currency& c) {
    tblParam.FieldByName(s).SetAsCurrency(c);
  };
  nastav("SUMA_CM", nSumaCM1);
  nastav("KURZ", nKurz1);
  nastav("POCET_MENY", nPocetMeny1);
  nastav("SUMA_SK", nSumaSK);
  nastav("POCET_MENY2", nPocetMeny2);
  nastav("SUMA_CM2", nSumaCM2);
  bPlnenie = false;
  // No second rate is passed in: KURZ2 gets its value here, provided nSumaCM2 is not 0. The passed
  // nKurz1 is likewise replaced unless nSumaSK is 0.
  Prepocitaj();
  tblParam.Post();
  tblParam.Edit();
}

int TUCT_Kurz2Form::Enter(const QString& sMena1, const QString& sMena2, const Currency& nSumaCM1,
                          const Currency& nKurz1, const Currency& nPocetMeny1, const Currency& nSumaCM2,
                          const Currency& nPocetMeny2, const Currency& nSumaSK) {
  Napln(sMena1, sMena2, nSumaCM1, nKurz1, nPocetMeny1, nSumaCM2, nPocetMeny2, nSumaSK);
  return exec();
}

// Both rates start from SUMA_CM, each with its own unit count and its own counter-amount, and each
// is skipped on its own when that counter-amount is 0. With amounts 100, 80 in the main currency
// and 0 in the second, KURZ is computed from 100 and 80 and KURZ2 keeps what it had.
void TUCT_Kurz2Form::Prepocitaj() {
  if (SumaSK() != Currency())
    tblParam.FieldByName(QStringLiteral("KURZ")).SetAsCurrency(KurzZoSum(SumaCM(), Hodnota(QStringLiteral("POCET_MENY")), SumaSK()));
  if (SumaCM2() != Currency())
    tblParam.FieldByName(QStringLiteral("KURZ2"))
        .SetAsCurrency(KurzZoSum(SumaCM(), Hodnota(QStringLiteral("POCET_MENY2")), SumaCM2()));
}

// Reached from OK and Zruš alike; a failed commit keeps the dialog open in both cases. Amounts of
// 0 do not stop it from closing, so a caller has to expect them.
void TUCT_Kurz2Form::done(int nResult) {
  if (!TSYS_FieldLink::CommitRecord(tblParam))
    return;
  TSYS_BaseForm::done(nResult);
}
