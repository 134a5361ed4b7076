/*
 * Shows one annual settlement for editing and leaves its arithmetic to the record. The constructor
 * lays out the rows that TMZD_RocZucZaznam::Riadky lists, with the employer's figures and three
 * buttons beside them. Entering mode "B" reads those figures into zamestnavatel, which both the
 * display and the initialise button use. The buttons call the record through Tlacidlo, which turns
 * an exception into a message. Leaving the gross or a contribution field goes to ZmenaZakladu,
 * which resets the base without recomputing the rest.
 */
#include "payroll/settlement/MZD_RocZucForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// In a Qt dialog Enter may press an auto-default button. These buttons rewrite the whole
// settlement, so they must be clicked on purpose.
QPushButton* Tlacitko(QWidget* pParent, const char* sMeno, const char* sText) {
  QPushButton* p = CreateButton(pParent, sMeno, S(sText));
  p->setAutoDefault(false);
  return p;
}

} // namespace

TMZD_RocZucForm::TMZD_RocZucForm() : TSYS_SubjektForm(nullptr, std::make_unique<TMZD_RocZucZaznam>()) {
  setObjectName(S("MZD_RocZucForm"));
  setWindowTitle(S("Ročné zúčtovanie dane"));
  const TSYS_ZaznamPopis& popis = Zaznam().Popis;
  // The rows on the left, the employer's figures and the buttons on the right.
  auto* pObsah = new QWidget(tsMain);
  auto* pRiadky = new QWidget(pObsah);
  TSYS_FormLayout riadky(pRiadky, Hlavicka, &popis);
  riadky.Row("Osobné číslo", Edit(S("pracovnik_refer")).ReadOnly(), "Zamestnanec:", Edit(S("pracovnik_nazov")).ReadOnly());
  // Rows appear in the order of the record's table, so a row added there shows up here without a
  // change to the form.
  for (const TMZD_RocZucZaznam::TRiadok& r : TMZD_RocZucZaznam::Riadky()) {
    // The heading of group 04 has no editor and must come just before 04a, the first row of the
    // group.
    if (QLatin1String(r.sStlpec) == QLatin1String("odpoc"))
      riadky.Row("04 Nezdaniteľné časti základu dane. §11:");
    TItem item = Calc(S(r.sStlpec));
    if (!r.bEditovatelny)
      item.ReadOnly();
    // The editor disabled below is found as the last one of the layout, so no other row may be
    // added in between.
    riadky.Row(S(r.sCislo) + S(" ") + S(r.sPopis), item);
    // The rows the buttons compute are shown disabled.
    if (!r.bEditovatelny)
      riadky.Editors().last()->setEnabled(false);
  }
  riadky.Row("Dátum vykonania RZD:", Date(S("datum_vykonania")));

  // What the payroll withheld, the buttons and the data of the annual statement.
  auto* pVpravo = new QWidget(pObsah);
  auto* pStlpec = new QVBoxLayout(pVpravo);
  auto* pZuctovatel = new QGroupBox(S("U zúčtovateľa dane (daň preddavková):"), pVpravo);
  auto* pMriezka = new QGridLayout(pZuctovatel);
  // The third member is the address of a form member, through which the loop stores the created
  // editor. ZobrazZamestnavatela writes to these eight later, so they must be filled before the
  // form enters browse mode.
  const std::tuple<const char*, const char*, QLineEdit**> aZobrazene[] = {
      {"DBNBr", "Úhrn zdaň. príjmov:", &DBNBr}, {"DBNBrDoh", "z toho dohody:", &DBNBrDoh},
      {"DBNFo", "Obvyklé poistné:", &DBNFo},    {"DBNSP", "z toho SP:", &DBNSP},
      {"DBNZP", "z toho ZP:", &DBNZP},          {"DBNDp", "Doplnkové:", &DBNDp},
      {"DBNPr", "Preddavok na daň:", &DBNPr},   {"DBNBn", "Vyplatený bonus:", &DBNBn}};
  int nRiadok = 0;
  for (const auto& [sMeno, sPopis, ppEdit] : aZobrazene) {
    *ppEdit = CreateTextEdit(pZuctovatel, sMeno);
    (*ppEdit)->setReadOnly(true);
    (*ppEdit)->setEnabled(false);
    (*ppEdit)->setAlignment(Qt::AlignRight);
    pMriezka->addWidget(new QLabel(S(sPopis), pZuctovatel), nRiadok, 0);
    pMriezka->addWidget(*ppEdit, nRiadok++, 1);
  }
  pStlpec->addWidget(pZuctovatel);
  btnInicializacia = Tlacitko(pVpravo, "btnInicializacia", "Inicializácia hodnôt\n(prepočíta všetky riadky)");
  btnAktualizacia = Tlacitko(pVpravo, "btnAktualizacia", "Prepočet hodnôt\n(prepočíta len riadky,\nktoré su needitovatelné)");
  btnNulovat = Tlacitko(pVpravo, "btnNulovat", "Nulovať hodnoty\n(nuluje všetky riadky)");
  for (QPushButton* p : {btnInicializacia, btnAktualizacia, btnNulovat})
    pStlpec->addWidget(p);
  auto* pUpozornenie = new QLabel(S("Preplatky a nedoplatky sa do zrážok zamestnanca nahrávajú len funkciou\n"
                                    "„Nahrávanie preplatkov a nedoplatkov do zrážok“ v prehľade ročného zúčtovania."),
                                  pVpravo);
  pUpozornenie->setObjectName(S("lblUpozornenie"));
  pStlpec->addWidget(pUpozornenie);
  auto* pCastV = new QGroupBox(S("Údaje pre ročné hlásenie - časť V."), pVpravo);
  TSYS_FormLayout(pCastV, Hlavicka, &popis)
      .Row("Počet detí", Calc(S("pocet_deti")))
      .Row("", Check(S("uhrn_90"), S("Úhrn príjmov na území SK je 90% a viac zo všetkých príjmov")));
  pStlpec->addWidget(pCastV);
  pStlpec->addStretch();

  auto* pHlavny = new QHBoxLayout(pObsah);
  pHlavny->setContentsMargins(0, 0, 0, 0);
  pHlavny->addWidget(pRiadky, 3);
  pHlavny->addWidget(pVpravo, 2, Qt::AlignTop);
  if (!tsMain->layout())
    new QVBoxLayout(tsMain);
  tsMain->layout()->addWidget(pObsah);
  // The editor is looked up by its object name; findChild gives null if no widget under pRiadky is
  // called "brutto".
  DBBrutto = pRiadky->findChild<QWidget*>(S("brutto"));

  connect(btnInicializacia, &QPushButton::clicked, this, &TMZD_RocZucForm::btnInicializaciaClick);
  connect(btnAktualizacia, &QPushButton::clicked, this, &TMZD_RocZucForm::btnAktualizaciaClick);
  connect(btnNulovat, &QPushButton::clicked, this, &TMZD_RocZucForm::btnNulovatClick);
  for (const char* s : {"brutto", "fondy", "fondy_sp", "fondy_zp"})
    TSYS_FieldLink::OnLeave(Hlavicka, S(s), this, [this] { DBBruttoExit(); });
  // Comes last, when the editors and buttons exist. A virtual call in a constructor reaches this
  // class's version, not one of a class derived from it.
  FormCreate();
}

TMZD_RocZucZaznam& TMZD_RocZucForm::RocZuc() { return static_cast<TMZD_RocZucZaznam&>(Zaznam()); }

void TMZD_RocZucForm::FormCreate() {
  // The base goes first, so that whatever it sets on the two menu actions is overridden below.
  TSYS_SubjektForm::FormCreate();
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
}

bool TMZD_RocZucForm::FRezim(const QString& sRezim) {
  const bool bOk = TSYS_SubjektForm::FRezim(sRezim);
  if (bOk && sRezim == QLatin1String("B")) {
    // A failure leaves what was read before it and the record usable.
    zamestnavatel = {};
    // The figures were reset just before, so after a failed read zeros are shown and not the
    // amounts of the previous employee. The result of the mode change stays that of the base
    // class.
    try {
      zamestnavatel = RocZuc().Zamestnavatel();
    } catch (...) {
      SYS_Error->SetFail(S("Chyba pri načítaní vypočítanej mzdy, chybové hlásenie: \r\r") +
                         ExceptionText(std::current_exception()));
    }
    ZobrazZamestnavatela();
  }
  return bOk;
}

// Pairs the editors with the figures, shown with two decimals. The count nPrac has no editor; it
// only feeds the premium when the record is initialised.
void TMZD_RocZucForm::ZobrazZamestnavatela() {
  const TMZD_RocZucZaznam::TZamestnavatel& z = zamestnavatel;
  const std::pair<QLineEdit*, const Currency*> a[] = {{DBNBr, &z.nBr}, {DBNBrDoh, &z.nBrDoh}, {DBNFo, &z.nFo},
                                                      {DBNSP, &z.nSP}, {DBNZP, &z.nZP},       {DBNDp, &z.nDp},
                                                      {DBNPr, &z.nPr}, {DBNBn, &z.nBn}};
  for (const auto& [pEdit, pSuma] : a)
    pEdit->setText(FormatCurr(S(",0.00"), *pSuma));
}

void TMZD_RocZucForm::VFocus() { TSYS_SubjektForm::VFocus(); }

// Qt does not support exceptions leaving a slot, so they end here as a message. A false returned
// by the record's methods needs no handling: Hodnoty has then already set the message.
void TMZD_RocZucForm::Tlacidlo(const std::function<void()>& f) {
  try {
    f();
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

void TMZD_RocZucForm::btnInicializaciaClick() {
  // Works with the figures read when the form last entered browse mode; payroll computed since
  // then is not seen until they are read again.
  Tlacidlo([this] { RocZuc().Inicializuj(zamestnavatel); });
}

void TMZD_RocZucForm::btnAktualizaciaClick() {
  Tlacidlo([this] {
    // Aktualizuj computes from the fields of the record, so what still stands in an editor has to
    // be passed to them first.
    TSYS_FieldLink::UpdateRecord(Hlavicka);
    RocZuc().Aktualizuj();
  });
}

void TMZD_RocZucForm::btnNulovatClick() {
  Tlacidlo([this] { RocZuc().Nuluj(); });
}

void TMZD_RocZucForm::DBBruttoExit() {
  // Whichever of the four linked fields was left, the base is taken from brutto and fondy; the
  // social and health parts do not enter it.
  RocZuc().ZmenaZakladu(Hlavicka.FieldByName(S("brutto")).AsCurrency(), Hlavicka.FieldByName(S("fondy")).AsCurrency());
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_RocZucForm);
