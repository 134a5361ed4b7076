/*
 * Shows a modal dialog that derives an exchange rate from two amounts of the same value. The one
 * row of tblParam is the shared state: Napln fills it, the editors are bound to its fields, and
 * the getters read it after the dialog ends. A change of either amount runs Prepocitaj, which
 * writes the rate back into the row. With a paid document, btnNacitajClick replaces both amounts
 * by the unpaid ones. OK and Zruš both end in done, which can refuse to close.
 */
#include "accounting/documents/UCT_Kurz1Form.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Prepocet.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace SYS_Layout;

namespace {

constexpr int nVztahDokladu = 167;

} // namespace

TUCT_Kurz1Form::TUCT_Kurz1Form(QWidget* pParent) : TSYS_BaseForm(pParent) {
  setObjectName(QStringLiteral("UCT_Kurz1Form"));
  setWindowTitle(QStringLiteral("Prepočet"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  for (const char* s : {"SUMA_CM", "SUMA_SK"})
    tblParam.AddField(QString::fromLatin1(s), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00");
  tblParam.AddField(QStringLiteral("KURZ"), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.0000");
  tblParam.AddField(QStringLiteral("POCET_MENY"), TFieldType::Currency).DisplayFormat = QStringLiteral(",0");
  tblParam.AddField(QStringLiteral("DOKLAD"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("DOKLAD_REFER"), TFieldType::String, 30);
  tblParam.AddField(QStringLiteral("DOKLAD_NAZOV"), TFieldType::String, 50);
  // The fields have to be declared before the data set is created; the appended row is the one
  // that Napln and the editors write to.
  tblParam.CreateDataSet();
  tblParam.Append();

  auto* pSumy = new QWidget(this);
  TSYS_FormLayout layout(pSumy, tblParam);
  // Rate and unit count are read-only: the user changes amounts, and the rate follows from them.
  layout.Row("Suma", Calc("suma_cm").Do(edtSumaCM))
      .Row("Suma", Calc("suma_sk").Do(edtSumaSK))
      .Row("Kurz:", Calc("kurz").ReadOnly().Do(edtKurz), "Počet meny:", Calc("pocet_meny").ReadOnly().Do(edtPocetMeny));
  // The captions sit in column 0, amounts in rows 0 and 1; they are kept because Napln puts the
  // currency codes into them. A change in the order of the rows above must be matched here.
  lblSumaCM = qobject_cast<QLabel*>(layout.Layout()->itemAtPosition(0, 0)->widget());
  lblSumaSK = qobject_cast<QLabel*>(layout.Layout()->itemAtPosition(1, 0)->widget());
  pnlDoklad = new QWidget(this);
  pnlDoklad->setObjectName(QStringLiteral("pnlDoklad"));
  TSYS_FormLayout(pnlDoklad, tblParam).Row("Hradený doklad:", Lookup("doklad_refer").ReadOnly().Do(DBDoklad_refer));
  btnNacitaj = new QPushButton(QStringLiteral("Načítať celú neuhradenú sumu"), pnlDoklad);
  btnNacitaj->setObjectName(QStringLiteral("btnNacitaj"));
  // Row 0 of the panel's grid holds the lookup, so the button goes under it, in the editor's
  // column. The cast relies on the form layout having given the panel a QGridLayout.
  qobject_cast<QGridLayout*>(pnlDoklad->layout())->addWidget(btnNacitaj, 1, 1);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnZrus = new QPushButton(QStringLiteral("Zruš"), this);
  btnZrus->setObjectName(QStringLiteral("btnZrus"));
  edtSumaCM->setObjectName(QStringLiteral("edtSumaCM"));
  edtSumaSK->setObjectName(QStringLiteral("edtSumaSK"));
  edtKurz->setObjectName(QStringLiteral("edtKurz"));
  edtPocetMeny->setObjectName(QStringLiteral("edtPocetMeny"));

  auto* pGrid = new QGridLayout(this);
  pGrid->addWidget(pSumy, 0, 0, 2, 1);
  pGrid->addWidget(pnlDoklad, 0, 1);
  pGrid->addWidget(btnOK, 2, 0, Qt::AlignRight);
  pGrid->addWidget(btnZrus, 2, 1, Qt::AlignLeft);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnZrus, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnNacitaj, &QPushButton::clicked, this, &TUCT_Kurz1Form::btnNacitajClick);
  // While bPlnenie is set, the amounts are being written one after the other, and a rate computed
  // in between would mix a new amount with an old one. KURZ has no such handler, so Prepocitaj
  // writing it does not call itself again.
  const auto prepocet = [this](TSYS_Field&) {
    if (!bPlnenie)
      Prepocitaj();
  };
  tblParam.FieldByName(QStringLiteral("SUMA_CM")).OnChange = prepocet;
  tblParam.FieldByName(QStringLiteral("SUMA_SK")).OnChange = prepocet;
  FormCreate();
}

void TUCT_Kurz1Form::Napln(const QString& sMena, const Currency& nSumaCM, const Currency& nKurz,
                           const Currency& nPocetMeny, const Currency& nSumaSK, int nParovy) {
  lblSumaCM->setText(QStringLiteral("Suma (") + sMena + QLatin1Char(')'));
  lblSumaSK->setText(QStringLiteral("Suma (") + SYS_Global->GetHlavnaMena() + QLatin1Char(')'));
  bPlnenie = true;
  tblParam.FieldByName(QStringLiteral("SUMA_CM")).SetAsCurrency(nSumaCM);
  tblParam.FieldByName(QStringLiteral("KURZ")).SetAsCurrency(nKurz);
  tblParam.FieldByName(QStringLiteral("POCET_MENY")).SetAsCurrency(nPocetMeny);
  tblParam.FieldByName(QStringLiteral("SUMA_SK")).SetAsCurrency(nSumaSK);
  bPlnenie = false;
  // The passed nKurz lasts only when nSumaSK is 0: with nKurz 1.25 and nSumaSK 0 the field keeps
  // 1.25, with nSumaSK 100 it is replaced by the rate the two amounts give.
  Prepocitaj();
  // Without a paid document only the amounts are shown.
  pnlDoklad->setVisible(nParovy >= 1);
  if (nParovy >= 1) {
    tblParam.FieldByName(QStringLiteral("DOKLAD")).SetAsInteger(nParovy);
    tblParam.FieldByName(QStringLiteral("DOKLAD_REFER")).SetAsString(GetReferSubjektu(nParovy));
  }
  tblParam.Post();
  tblParam.Edit();
  adjustSize();
}

int TUCT_Kurz1Form::Enter(const QString& sMena, const Currency& nSumaCM, const Currency& nKurz,
                          const Currency& nPocetMeny, const Currency& nSumaSK, int nParovy) {
  Napln(sMena, nSumaCM, nKurz, nPocetMeny, nSumaSK, nParovy);
  return exec();
}

Currency TUCT_Kurz1Form::SumaCM() const { return tblParam.FieldByName(QStringLiteral("SUMA_CM")).AsCurrency(); }
Currency TUCT_Kurz1Form::SumaSK() const { return tblParam.FieldByName(QStringLiteral("SUMA_SK")).AsCurrency(); }
Currency TUCT_Kurz1Form::Kurz() const { return tblParam.FieldByName(QStringLiteral("KURZ")).AsCurrency(); }

// The comparison ignores case because the field is declared as DOKLAD. Other fields, DOKLAD_REFER
// among them, get -1.
int TUCT_Kurz1Form::FGetCisloVztahu(const QString& sField, bool) {
  return sField.compare(QLatin1String("doklad"), Qt::CaseInsensitive) == 0 ? nVztahDokladu : -1;
}

// With a main-currency amount of 0 there is nothing to derive a rate from, so the previous rate
// stays in the row.
void TUCT_Kurz1Form::Prepocitaj() {
  if (SumaSK() == Currency())
    return;
  tblParam.FieldByName(QStringLiteral("KURZ"))
      .SetAsCurrency(KurzZoSum(SumaCM(), tblParam.FieldByName(QStringLiteral("POCET_MENY")).AsCurrency(), SumaSK()));
}

void TUCT_Kurz1Form::btnNacitajClick() {
  const int nDoklad = tblParam.FieldByName(QStringLiteral("DOKLAD")).AsInteger();
  if (nDoklad >= 1) {
    const int nTrieda = GetTriedaSubjektu(nDoklad);
    const Currency nNeuhrCM = GetTriedaVarN(nTrieda, nDoklad, QStringLiteral("neuhr_suma_cm"));
    const Currency nNeuhr = GetTriedaVarN(nTrieda, nDoklad, QStringLiteral("neuhr_suma"));
    // One non-zero amount is enough to overwrite both: unpaid 0 and 50 set SUMA_CM to 0 and
    // SUMA_SK to 50. When both are 0, the amounts already entered stay.
    if (nNeuhrCM != Currency() || nNeuhr != Currency()) {
      bPlnenie = true;
      tblParam.FieldByName(QStringLiteral("SUMA_CM")).SetAsCurrency(nNeuhrCM);
      tblParam.FieldByName(QStringLiteral("SUMA_SK")).SetAsCurrency(nNeuhr);
      bPlnenie = false;
    }
  }
  Prepocitaj();
}

// QDialog's accept and reject both come through here, so the checks hold for Zruš as well;
// returning without the base call leaves the dialog open. The commit goes first, so that the zero
// test reads the committed row.
void TUCT_Kurz1Form::done(int nResult) {
  if (!TSYS_FieldLink::CommitRecord(tblParam))
    return;
  if (SumaSK() == Currency()) {
    SYS_Error->SetFail(QStringLiteral("Suma v ") + SYS_Global->GetHlavnaMena() + QStringLiteral(" sa nemôže rovnať nule !"));
    return;
  }
  TSYS_BaseForm::done(nResult);
}
