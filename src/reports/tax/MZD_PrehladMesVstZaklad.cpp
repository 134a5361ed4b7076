/*
 * Lays out the statement's fifteen amount rows on the left and the request part on the right, then
 * keeps the two totals current. The constructor builds the widgets as the form's description
 * directs; derived forms can then add their blocks through ZiadostBlok and ZiadostRiadok. Castka
 * makes the amount edits and ties their changes to edtSuma01Change, which recalculates under the
 * flag bPocita. Amounts and dates are reached by row number through Suma, NastavSumu, Datum and
 * NastavDatum.
 */
#include "reports/tax/MZD_PrehladMesVstZaklad.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const char* const sFormatDatumu = "dd.MM.yyyy";

// The label of row n: "Riadok 0." to "Riadok 8.", then "Riadok A." to "Riadok F.".
QString Stitok(int n) {
  // Row 9 is the first lettered one: n = 11 gives u'A' + 2, so the label reads "Riadok C.".
  return S("Riadok %1.").arg(n <= 8 ? QString::number(n) : QString(QChar(u'A' + n - 9)));
}

} // namespace

// The member popis is a reference, so the description passed in has to outlive the form;
// edtSuma01Change still reads it on every change.
TMZD_PrehladMesVstZaklad::TMZD_PrehladMesVstZaklad(const TPopis& popis, QWidget* pParent)
    : TMZD_VstupPrehladu(popis.sMeno, "Prehľad o príjmoch zo závislej činnosti (mesačný)", pParent), popis(popis) {
  auto* pObsah = new QHBoxLayout;
  pHlavny->addLayout(pObsah, 1);
  QWidget* pRiadky = Plocha(pObsah);
  auto* g = new QGridLayout(pRiadky);
  int r = 0;
  g->addWidget(Tucny(S("I. časť - Preddavky na daň"), pRiadky), r++, 0, 1, 3);
  for (int n = 0; n < 15; ++n) {
    if (n == 9)
      g->addWidget(Tucny(S("II. časť - Rekapitulácia"), pRiadky), r++, 0, 1, 3);
    g->addWidget(new QLabel(Stitok(n), pRiadky), r, 0);
    edtSuma[n] = Castka(pRiadky, S("edtSuma%1").arg(n, 2, 10, QLatin1Char('0')));
    g->addWidget(edtSuma[n], r, 1);
    if (n == 1)
      g->addWidget(edtDatum01 = NovyDatum(pRiadky, "edtDatum01"), r, 2);
    if (n == 8 && popis.bDatum08)
      g->addWidget(edtDatum08 = NovyDatum(pRiadky, "edtDatum08"), r, 2);
    if (n == 8 && popis.bRiadok01a)
      g->addWidget(chkPostup08b = CreateCheckBox(pRiadky, "chkPostup08b", S("§ 40 ods. 8")), r, 2);
    ++r;
    if (n == 1 && popis.bRiadok01a)
      Riadok1a(pRiadky, g, r++);
  }
  g->setRowStretch(r, 1);
  // The rows are seen whole in their width; they scroll only downwards.
  if (auto* pScroll = qobject_cast<QScrollArea*>(pRiadky->parentWidget()->parentWidget()))
    pScroll->setMinimumWidth(pRiadky->sizeHint().width() + pScroll->verticalScrollBar()->sizeHint().width() +
                             2 * pScroll->frameWidth());

  pZiadost = new QWidget(this);
  pZiadostLayout = new QVBoxLayout(pZiadost);
  auto* pPoznamka = new QLabel(S("( vyplňuje sa v treťom mesiaci príslušného kalendárneho štvrťroka za celý "
                                 "kalendárny štvrťrok )"),
                               pZiadost);
  pPoznamka->setWordWrap(true);
  pZiadostLayout->addWidget(pPoznamka);
  pObsah->addWidget(pZiadost);

  // The button goes below what pHlavny holds, so this has to follow the adding of pObsah. Blocks
  // put into pZiadostLayout later still stand above the button.
  Dokonci();
  resize(760, 560);
}

TSYS_CurrencyEdit* TMZD_PrehladMesVstZaklad::Castka(QWidget* pRodic, const QString& sMeno) {
  auto* p = new TSYS_CurrencyEdit(pRodic);
  p->setObjectName(sMeno);
  // Room for "-1 234 567,89".
  p->setMinimumWidth(120);
  connect(p, &TSYS_CurrencyEdit::ValueChanged, this, &TMZD_PrehladMesVstZaklad::edtSuma01Change);
  return p;
}

QGridLayout* TMZD_PrehladMesVstZaklad::ZiadostBlok(const char* sNadpis) {
  QLabel* pNadpis = Tucny(S(sNadpis), pZiadost);
  pNadpis->setWordWrap(true);
  pZiadostLayout->addWidget(pNadpis);
  auto* g = new QGridLayout;
  // Joining the layout gives the grid a parent widget, which ZiadostRiadok asks for; a grid
  // outside any widget's layout would return null there.
  pZiadostLayout->addLayout(g);
  return g;
}

// Takes two grid rows, r for the box and r + 1 for the amount, so a request after one at row 0
// starts at row 2. The references chk and edt hand the new widgets to the caller's own pointers.
void TMZD_PrehladMesVstZaklad::ZiadostRiadok(QGridLayout* g, int r, QCheckBox*& chk, const char* sChk,
                                             const char* sText, TSYS_CurrencyEdit*& edt, const char* sEdt) {
  QWidget* pRodic = g->parentWidget();
  chk = CreateCheckBox(pRodic, sChk, S(sText));
  g->addWidget(chk, r, 0, 1, 3);
  g->addWidget(new QLabel(S("Suma:"), pRodic), r + 1, 1);
  edt = Castka(pRodic, QLatin1String(sEdt));
  g->addWidget(edt, r + 1, 2);
}

void TMZD_PrehladMesVstZaklad::ZiadostKlik(const QList<QCheckBox*>& aBoxy, TSYS_CurrencyEdit* edt,
                                           const Currency& nSuma, QCheckBox* chkPoukazka, QCheckBox* chkUcet,
                                           const QList<QLineEdit*>& aUcet) {
  // All the boxes are tested, so the way of payment stays while another request is still ticked.
  if (std::none_of(aBoxy.begin(), aBoxy.end(), [](const QCheckBox* p) { return p->isChecked(); })) {
    chkPoukazka->setChecked(false);
    chkUcet->setChecked(false);
    for (QLineEdit* p : aUcet)
      p->clear();
    return;
  }
  edt->SetValue(nSuma);
}


QLineEdit* TMZD_PrehladMesVstZaklad::NovyDatum(QWidget* pRodic, const char* sMeno) {
  QLineEdit* p = CreateTextEdit(pRodic, sMeno);
  p->setPlaceholderText(S("dd.mm.rrrr"));
  p->setMaxLength(10);
  return p;
}

void TMZD_PrehladMesVstZaklad::Riadok1a(QWidget* pRodic, QGridLayout* g, int r) {
  g->addWidget(new QLabel(S("Riadok 1a."), pRodic), r, 0);
  auto* pRiadok = new QHBoxLayout;
  cmbMesiac01a = new QComboBox(pRodic);
  cmbMesiac01a->setObjectName(S("cmbMesiac01a"));
  for (int n = 1; n <= 12; ++n)
    cmbMesiac01a->addItem(S("%1").arg(n, 2, 10, QLatin1Char('0')));
  // The first item added to an empty combo box becomes the current one; -1 takes that back, so no
  // month is preset.
  cmbMesiac01a->setCurrentIndex(-1);
  edtRok01a = CreateTextEdit(pRodic, "edtRok01a");
  edtRok01a->setValidator(new QIntValidator(0, 9999, edtRok01a));
  edtRok01a->setMaximumWidth(60);
  edtSuma01a = Castka(pRodic, S("edtSuma01a"));
  pRiadok->addWidget(cmbMesiac01a);
  pRiadok->addWidget(edtRok01a);
  g->addLayout(pRiadok, r, 2);
  g->addWidget(edtSuma01a, r, 1);
}

// For a row outside 0 to 14, at() throws std::out_of_range instead of reading past the array.
Currency TMZD_PrehladMesVstZaklad::Suma(int n) const { return edtSuma.at(n)->Value(); }

void TMZD_PrehladMesVstZaklad::NastavSumu(int n, const Currency& nSuma) { edtSuma.at(n)->SetValue(nSuma); }

// Row 8 gives nullptr as well when popis.bDatum08 is false, since edtDatum08 then stays null.
// Datum answers that with a null date, and NastavDatum does nothing.
QLineEdit* TMZD_PrehladMesVstZaklad::DatumRiadku(int n) const {
  return n == 1 ? edtDatum01 : n == 8 ? edtDatum08 : nullptr;
}

QDate TMZD_PrehladMesVstZaklad::Datum(int n) const {
  const QLineEdit* p = DatumRiadku(n);
  // Text that is no date in this format, such as 31.02.2024, gives an invalid QDate, as empty text
  // does.
  return p ? QDate::fromString(p->text().trimmed(), QLatin1String(sFormatDatumu)) : QDate();
}

void TMZD_PrehladMesVstZaklad::NastavDatum(int n, const QDate& d) {
  if (QLineEdit* p = DatumRiadku(n))
    p->setText(d.isValid() ? d.toString(QLatin1String(sFormatDatumu)) : QString());
}

QList<int> TMZD_PrehladMesVstZaklad::RiadkyDatumov() const { return edtDatum08 ? QList<int>{1, 8} : QList<int>{1}; }

void TMZD_PrehladMesVstZaklad::edtSuma01Change() {
  // The totals' own assignments change amounts too.
  if (bPocita)
    return;
  bPocita = true;
  // Row 4 is set first because the loop below starts with it. With 100, 20 and 5 in rows 1 to 3,
  // row 4 becomes 125; with 10 in row 5, zero in rows 6 and 7 and nSucet2 = 8, row 8 becomes 135.
  NastavSumu(4, Suma(1) + Suma(2) + Suma(3));
  Currency nSucet;
  for (int n = 4; n < popis.nSucet2; ++n)
    nSucet += Suma(n);
  NastavSumu(popis.nSucet2, nSucet);
  bPocita = false;
}
