/*
 * Lays out the pages of the configuration card and keeps the maximum bases and the "Správca" locks
 * in step with the row. The grids are generated from the group and row lists of
 * TMZD_KonfigModulZaznam, prefix and suffix together naming the column of an editor. The
 * constructor builds the pages first, then looks up the editors to be locked or watched, and calls
 * FormCreate last. MinzakExit and FKontrola both work through NastavMaxZaklad, the one for a
 * single group, the other for all three.
 */
#include "payroll/setup/MZD_KonfigModulForm.h"

#include "payroll/setup/MZD_KonfigModulZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_IbanEdit.h"
#include "system/ui/forms/SYS_EditorPola.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <utility>

using namespace SYS_Layout;

namespace {

using TSkupina = TMZD_KonfigModulZaznam::TSkupina;
using TRiadok = TMZD_KonfigModulZaznam::TRiadok;

// These prefixes must match those in Zaklady. The group "zd" is left out, so its bases are neither
// locked nor recomputed here.
const char* const aSkupinySpravcu[] = {"np", "sp", "up"};

// One row of the grid: its label, then each editor without a label of its own.
template <std::size_t N, std::size_t... I>
void Riadok(TSYS_FormLayout& l, const QString& sPopis, const std::array<TItem, N>& aPolia, std::index_sequence<I...>) {
  l.Row((I % 2 ? TSYS_FormLayout::TPart(aPolia[I / 2]) : TSYS_FormLayout::TPart(I == 0 ? sPopis : QString()))...);
}

// A grid of the editors of aRiadky × aSkupiny (N groups): a column per group under
// its heading, a row per column suffix under its label. A group without the row's
// column, and a row kept only in the table, keep their places hidden.
template <std::size_t N>
void Mriezka(QWidget* pStrana, TSYS_DataSet& ds, const QList<TSkupina>& aSkupiny, const QList<TRiadok>& aRiadky) {
  TSYS_FormLayout l(pStrana, ds);
  // Grid column 0 holds the row labels and each group takes a label and an editor, so the headings
  // stand in columns 1, 3, 5 and so on.
  for (qsizetype i = 0; i < aSkupiny.size(); ++i)
    l.Layout()->addWidget(new QLabel(QString::fromUtf8(aSkupiny[i].sNadpis), pStrana), 0, int(1 + 2 * i));
  for (const TRiadok& r : aRiadky) {
    // N is fixed in the call while the headings follow the size of aSkupiny. A group added to one
    // of the record's lists needs the number in its Mriezka call raised as well, and a list
    // shorter than N would be read past its end.
    std::array<TItem, N> aPolia;
    for (std::size_t i = 0; i < N; ++i) {
      const QString sPole = QLatin1String(aSkupiny[i].sPrefix) + QLatin1String(r.sPripona);
      aPolia[i] = r.nDruh == TMZD_KonfigModulZaznam::TDruh::Prepinac ? Check(sPole, QString()) : Calc(sPole);
      // The editor is created and hidden rather than left out: the groups to its right stay under
      // their headings, and the constructor can still find the hidden bases by column name.
      if (r.nDruh == TMZD_KonfigModulZaznam::TDruh::Skryty || !r.Ma(aSkupiny[i].sPrefix))
        aPolia[i].Skryty();
    }
    Riadok(l, QString::fromUtf8(r.sPopis), aPolia, std::make_index_sequence<2 * N>());
  }
}

} // namespace

TMZD_KonfigModulForm::TMZD_KonfigModulForm() : TSYS_KonfigForm(std::make_unique<TMZD_KonfigModulZaznam>()) {
  setWindowTitle(QStringLiteral("Konfigurácia modulu miezd"));
  resize(860, 520);
  pgcKonfig = new QTabWidget(Panel);
  pgcKonfig->setObjectName(QStringLiteral("pgcKonfig"));
  Panel->layout()->addWidget(pgcKonfig);
  // Strana puts its page into pgcKonfig, so the tab widget has to exist before these calls, and
  // their order is the order of the pages.
  ZakladneUdaje();
  Mriezka<8>(Strana("tsOdvody", "Odvody do fondov"), Hlavicka, TMZD_KonfigModulZaznam::Fondy(),
             TMZD_KonfigModulZaznam::RiadkySadzieb());
  Mriezka<4>(Strana("tsZaklad", "Základ pre odvody"), Hlavicka, TMZD_KonfigModulZaznam::Zaklady(),
             TMZD_KonfigModulZaznam::RiadkyZakladov());
  OstatneParametre();
  UdajeVykazov();
  UctyUctovania();
  // Runs once the pages are filled and goes by index, so a new page needs no line of its own here.
  for (int i = 0; i < pgcKonfig->count(); ++i)
    TSYS_FormLayout::KeepToTop(pgcKonfig->widget(i));

  // The editors can be looked up only after the grids are built. Three groups with four suffixes
  // give twelve bases, among them the hidden _min40 and _min70.
  for (const char* sSkupina : aSkupinySpravcu)
    for (const char* sPripona : {"_minzak", "_min40", "_min70", "_maxzak"})
      aZakladySpravcu << EditorPola(this, Hlavicka, QLatin1String(sSkupina) + QLatin1String(sPripona));
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("spravca"), this, [this] { DBSpravcaClick(); });
  // The lambda copies the pointer sSkupina, which points to a string literal and stays valid after
  // the loop.
  for (const char* sSkupina : aSkupinySpravcu)
    TSYS_FieldLink::OnLeave(Hlavicka, QLatin1String(sSkupina) + QStringLiteral("_minzak"), this,
                            [this, sSkupina] { MinzakExit(sSkupina); });
  // Within a constructor the call goes to this class's FormCreate, whatever a derived class
  // overrides.
  FormCreate();
}

QWidget* TMZD_KonfigModulForm::Strana(const char* sMeno, const char* sNadpis) {
  return TSYS_FormLayout::Page(pgcKonfig, QString::fromLatin1(sMeno), QString::fromUtf8(sNadpis));
}

void TMZD_KonfigModulForm::ZakladneUdaje() {
  // The description is passed along because most of these rows give no label of their own; the
  // rows of the next page spell theirs out.
  TSYS_FormLayout(Strana("tsZakladne", "Základné údaje"), Hlavicka, &Zaznam().Popis)
      .Row(Calc("tyz_uvazok"))
      .Row(Calc("min_mzda"))
      .Row(Calc("min_hod_mzda"))
      .Row(Calc("vym_zaklad"))
      .Row(Calc("ziv_minimum"))
      .Row(Edit("pravna_forma"))
      .Row(Edit("pravna_forma_du"))
      .Row("", Check("spravca", QStringLiteral("Správca")))
      .Row("", Check("uctovat", QStringLiteral("Účtovať")));
  TSYS_FormLayout(Strana("tsOdpocitatelne", "Odpočítateľné položky"), Hlavicka)
      .Row("Zo základu dane na daňovníka základná", Calc("odp_zakl"), "( mesačne )")
      .Row("", Calc("odp_zakl_rocne"), "( ročne )")
      .Row("Z vypočítanej dane daňový bonus na dieťa", Calc("odp_dieta"), "( mesačne )");
}

void TMZD_KonfigModulForm::OstatneParametre() {
  QWidget* pOstatne = Strana("tsOstatne", "Ostatné parametre");
  Mriezka<8>(pOstatne, Hlavicka, TMZD_KonfigModulZaznam::Upravy(), TMZD_KonfigModulZaznam::RiadkyUprav());
  // A second layout on the same page, below the grid, since this column belongs to no group and
  // row of it.
  TSYS_FormLayout(pOstatne, Hlavicka)
      .Row("", Check("zdr_vzp_ddp", QStringLiteral("Prísp. zamestnávateľa na DDP do VZP")).ReadOnly());
  pOstatne->layout()->addWidget(new QLabel(
      QStringLiteral("DPN - dočasná pracovná neschopnosť, VZP - vymeriavací základ poistného,\n"
                     "NPV - neplatené voľno (DM 251), ZPS - zmenená pracovná schopnosť (invalidita 3)"),
      pOstatne));
}

// The company's own data of the year are shown, not edited here.
void TMZD_KonfigModulForm::UdajeVykazov() {
  QWidget* pVykazy = Strana("tsVykazy", "Výkazy");
  TSYS_DBEdit* pIban = nullptr;
  // The firma_ fields come from the joined company row and not from the configuration table, hence
  // read-only.
  TSYS_FormLayout(pVykazy, Hlavicka)
      .Row("Názov:", Edit("firma_nazov").ReadOnly())
      .Row("PSČ:", Edit("firma_psc").ReadOnly(), "Obec:", Edit("firma_obec").ReadOnly())
      .Row("Telefón:", Edit("firma_telefon").ReadOnly(), "Email:", Edit("firma_email").ReadOnly())
      .Row("IČZ:", Edit("icz"), "RČ:", Edit("rc"))
      .Row("Ulica:", Edit("ulica2"), "Číslo:", Edit("cislo21"), "/", Edit("cislo22"))
      .Row("Kód štátu:", Edit("stat"), "Fax:", Edit("fax"))
      .Row("Banka:", Lookup("banka_refer"), Lookup("banka_nazov").ReadOnly())
      .Row("Účet:", Edit("ucet"), "IBAN:", Edit("iban").Do(pIban))
      .Row("Pobočka:", Edit("pobocka"))
      .Row("Deň", Edit("denvyp"), "", Edit("denvys"), "výplaty / vystavenia výkazu");
  auto* pFO = new QGroupBox(QStringLiteral("FO, ktorá plní povinnosti voči SP (mzdová učtáreň)"), pVykazy);
  pVykazy->layout()->addWidget(pFO);
  TSYS_FormLayout(pFO, Hlavicka)
      .Row("Priezvisko:", Edit("fo_priezvisko"), "Meno:", Edit("fo_meno"))
      .Row("Telefón:", Edit("fo_tel"), "Email:", Edit("fo_mail"));
  // The IBAN is typed and shown in groups of four and stored without the blanks.
  NastavIbanEdit(pIban);
  IbanyVSkupinach(Hlavicka, {QStringLiteral("iban")});
}

void TMZD_KonfigModulForm::UctyUctovania() {
  TSYS_FormLayout uctovanie(Strana("tsUctovanie", "Účtovanie"), Hlavicka);
  uctovanie.Row("Účet záväzkov voči zamestnancom:", Lookup("mzd_zav_refer"))
      .Row("Okruh činnosti pre náhrady pri DPN:", Lookup("okruh_dpn_refer"));
  // A prefix gives the code fields of two links: "zdr" binds zdr_md_refer and zdr_dal_refer.
  for (const TSkupina& u : TMZD_KonfigModulZaznam::UctyUctovania()) {
    const QString sPrefix = QLatin1String(u.sPrefix);
    uctovanie.Row(QString::fromUtf8(u.sNadpis) + QStringLiteral(":  MD"), Lookup(sPrefix + QStringLiteral("_md_refer")),
                  "DAL", Lookup(sPrefix + QStringLiteral("_dal_refer")));
  }
}

void TMZD_KonfigModulForm::FormCreate() {
  TSYS_KonfigForm::FormCreate();
  nKoef = TMZD_KonfigModulZaznam::Koeficient(SYS_Global->sRok.toInt());
}

// Overwrites whatever maximum is in the field. The group's minimum does not enter the result, so
// the three groups get the same maximum.
void TMZD_KonfigModulForm::NastavMaxZaklad(const char* sSkupina) {
  Hlavicka.FieldByName(QLatin1String(sSkupina) + QStringLiteral("_maxzak"))
      .SetAsCurrency(TMZD_KonfigModulZaznam::MaxZaklad(Hlavicka.FieldByName(QStringLiteral("vym_zaklad")).AsCurrency(), nKoef));
}

void TMZD_KonfigModulForm::MinzakExit(const char* sSkupina) {
  // Merely passing through the field outside an edit must leave the stored maximum as it is.
  if (Hlavicka.State() == TDataSetState::Edit)
    NastavMaxZaklad(sSkupina);
}

// Asked once per save, whatever the answer the save goes on.
bool TMZD_KonfigModulForm::FKontrola() {
  // The stored base is fetched separately, by the row's year, because the field already holds the
  // typed value. After a failed read there is nothing to compare with, so the save stops.
  const Currency ulozeny = GetMzdyVarN(QStringLiteral("VYM_ZAKLAD"), QString::number(nRok));
  if (SYS_Error->Failed())
    return false;
  if (ulozeny != Hlavicka.FieldByName(QStringLiteral("vym_zaklad")).AsCurrency() &&
      SYS_Prompter().Question(QStringLiteral("Upraviť max. vymeriavace základy do SP?")) == TAnswer::Yes)
    for (const char* sSkupina : aSkupinySpravcu)
      NastavMaxZaklad(sSkupina);
  return true;
}

bool TMZD_KonfigModulForm::FRezim(const QString& sMode) {
  (void)sMode;
  // The argument plays no part: the locks follow the row itself, and without an open row the bases
  // are locked.
  const bool bSpravca =
      Hlavicka.Active() && Hlavicka.FieldByName(QStringLiteral("spravca")).AsString().trimmed() == QLatin1String("A");
  for (QWidget* p : aZakladySpravcu)
    if (p)
      p->setEnabled(bSpravca);
  return true;
}

void TMZD_KonfigModulForm::DBSpravcaClick() {
  // Applies the locks as soon as the switch is left, without waiting for a change of mode; FRezim
  // ignores the "B".
  if (Hlavicka.State() == TDataSetState::Edit)
    FRezim(QStringLiteral("B"));
}

KOLMAR_REGISTER_CLASS(TSYS_KonfigForm, TMZD_KonfigModulForm);
