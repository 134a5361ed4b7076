/*
 * Gathers the input of one movement on one asset card and hands it over as a TMAJ_VstupPohybu;
 * nothing is written to the database here. FInit checks the accounting period and picks the card,
 * BeforeCiselnik offers the movement types the card's state allows, and AfterCiselnik fills and
 * shows the page of the chosen type. Handlers on the editors keep dependent figures in step while
 * the user types. FBeforeOK then checks the visible page, and Vstup copies the values. The object
 * name of the current page identifies the movement throughout.
 */
#include "assets/movements/FNC_MajPohybyForm.h"

#include "assets/cards/MAJ_KartyZaznam.h"
#include "assets/depreciation/MAJ_OdpisoveSkupiny.h"
#include "assets/depreciation/MAJ_Odpisy.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// The lookups of the dialog are the card's own lookups of the same fields, and the
// expense kinds' lookup of the single-entry postings.
constexpr int nVztahPohyb = 50805, nVztahKp = 50802, nVztahKs = 50803, nVztahUtvar = 50807, nVztahOkruh = 50808,
              nVztahOdp = 50810, nVztahDruhPv = 367;
// Given to SetFilterZlozka when the expense kind is looked up.
constexpr int nZlozkaVydavkov = 51;

// These names are also the identifiers of the pages: Zobraz finds a page by its name, FBeforeOK
// compares against it and Vstup passes it on as sStrana. Renaming one means changing all of these.
// Empty stands first because a stacked widget shows the first page added to it.
const char* const aStrany[] = {"Empty",     "Neuctovna", "NeuctPre",   "NeuctRoz",  "ZmenaOc",
                               "Vyradenie", "OpravaOdp", "VyrNespZar", "ZarNespVyr"};

// Amounts are read-only unless asked otherwise, since most of those on the pages are computed or
// copied from the card.
TSYS_CurrencyEdit* Suma(QWidget* pRodic, const char* sMeno, bool bUpravit = false) {
  auto* p = new TSYS_CurrencyEdit(pRodic);
  p->setObjectName(QString::fromLatin1(sMeno));
  p->setReadOnly(!bUpravit);
  return p;
}

// A spin box pulls a value set from code into its range too, so a card figure outside nOd to nDo
// is shown as the nearest limit.
QSpinBox* Cislo(QWidget* pRodic, const char* sMeno, int nOd, int nDo) {
  auto* p = new QSpinBox(pRodic);
  p->setObjectName(QString::fromLatin1(sMeno));
  p->setRange(nOd, nDo);
  return p;
}

// Returns the widget it names, so that creating, naming and storing it stay one expression.
template <class T>
T* Meno(T* p, const char* sMeno) {
  p->setObjectName(QString::fromLatin1(sMeno));
  return p;
}

// A column of the card read, by name.
struct TStlpce {
  // Held by reference, so the result must outlive this reader. Only row 0 is read; callers check
  // RowCount before using it.
  const TSYS_Result& r;
  int Stlpec(const char* s) const { return r.Column(QString::fromLatin1(s)); }
  // A NULL amount reads as zero, so sums and comparisons need no separate test.
  Currency C(const char* s) const { return r.IsNull(0, Stlpec(s)) ? Currency() : r.AsCurrency(0, Stlpec(s)); }
  // Whole numbers the card keeps as numeric too (kusy, d_zivotnost).
  int I(const char* s) const { return int(std::lround(C(s).ToDouble())); }
  // Trimmed, so that a padded column still equals the one-letter codes it is compared with.
  QString T(const char* s) const { return r.IsNull(0, Stlpec(s)) ? QString() : r.AsString(0, Stlpec(s)).trimmed(); }
  // A NULL date becomes an invalid QDate, whose year is 0 and so never matches the current year in
  // the tests below.
  QDate D(const char* s) const { return r.IsNull(0, Stlpec(s)) ? QDate() : r.AsDate(0, Stlpec(s)); }
};

// Reads the card with its code and name from subjekty. The residual price is computed here, with a
// NULL price or depreciation counted as zero, and the outer join keeps the card even when it has
// no row in subjekty.
TSYS_Result CitajKartu(int nKarta) {
  return Work().Exec(QStringLiteral("SELECT (coalesce(k.d_vst_cena, 0) - coalesce(k.d_opravky, 0))::numeric(19,4) AS "
                                    "d_zost_cena, k.*, s.refer, s.nazov FROM ksz.maj_karty k "
                                    "LEFT OUTER JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                                    "WHERE k.cislo_subjektu = :k"),
                     {{QStringLiteral("k"), nKarta}});
}

// The ceiling of 100 / rate, the quotient taken with four decimals.
int DobaSadzby(const Currency& nSadzba) {
  // A zero rate means no period, and must be caught before the division.
  if (nSadzba == Currency())
    return 0;
  // Rounding comes before the ceiling so that a tiny remainder does not add a year: 33.3333 gives
  // 3.0000 and so 3, while 33.3 gives 3.0030 and so 4.
  const Currency q = Currency::Divide(Currency(100), nSadzba, 4, Currency::TRound::HalfUp);
  return int(std::ceil(q.ToDouble()));
}

} // namespace

TFNC_MajPohybyForm::TFNC_MajPohybyForm() {
  setObjectName(QStringLiteral("FNC_MajPohybyForm"));
  setWindowTitle(QStringLiteral("Vytvorenie pohybov"));
  btnCancel->setText(QStringLiteral("Skonči"));
  // The fields come before any layout, as the editors are bound to tblParams by these names. A
  // lookup has its number under the plain name, its code under _REFER and, where shown, its title
  // under _NAZOV.
  const std::tuple<const char*, TFieldType, int> aPolia[] = {
      {"MAJ_POHYB", TFieldType::Integer, 0}, {"MAJ_POHYB_REFER", TFieldType::String, 30},
      {"MAJ_POHYB_NAZOV", TFieldType::String, 50}, {"DATUM", TFieldType::Date, 0},
      {"UTVAR", TFieldType::Integer, 0}, {"UTVAR_REFER", TFieldType::String, 30},
      {"OKRUH", TFieldType::Integer, 0}, {"OKRUH_REFER", TFieldType::String, 30},
      {"KP", TFieldType::Integer, 0}, {"KP_REFER", TFieldType::String, 30},
      {"KS", TFieldType::Integer, 0}, {"KS_REFER", TFieldType::String, 30},
      {"ODP", TFieldType::Integer, 0}, {"ODP_REFER", TFieldType::String, 30},
      {"POZNAMKY", TFieldType::String, 2000}, {"DRUH_PV", TFieldType::Integer, 0},
      {"DRUH_PV_REFER", TFieldType::String, 30}, {"DRUH_PV_NAZOV", TFieldType::String, 40}};
  for (const auto& [sMeno, nTyp, nDlzka] : aPolia)
    tblParams.AddField(QString::fromLatin1(sMeno), nTyp, nDlzka);

  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pHore = new QWidget(PanelClient);
  TSYS_FormLayout(pHore, tblParams)
      .Row("Pohyb:", Lookup(QStringLiteral("MAJ_POHYB_REFER")).Do(DBMaj_pohyb_refer),
           Lookup(QStringLiteral("MAJ_POHYB_NAZOV")).Do(DBMaj_pohyb_nazov))
      .Row("Dátum:", Date(QStringLiteral("DATUM")).Do(DBDatum));
  pKlient->addWidget(pHore);
  Notebook = Meno(new QStackedWidget(PanelClient), "Notebook");
  pKlient->addWidget(Notebook);
  QHash<QString, QWidget*> aStrana;
  for (const char* s : aStrany) {
    auto* p = Meno(new QWidget(Notebook), s);
    Notebook->addWidget(p);
    aStrana[QString::fromLatin1(s)] = p;
  }
  // Creating the grid with the page as parent installs it, and a widget takes one layout, so this
  // is called once for a page. Empty, VyrNespZar and ZarNespVyr get none, which is why the closing
  // loop tests the cast.
  const auto Mriezka = [&](const char* s) { return new QGridLayout(aStrana[QString::fromLatin1(s)]); };
  const auto Popis = [](QWidget* pRodic, const char* s) { return new QLabel(QString::fromUtf8(s), pRodic); };

  // Change of data.
  {
    QWidget* p = aStrana[QStringLiteral("Neuctovna")];
    QGridLayout* g = Mriezka("Neuctovna");
    edtNazov = Meno(new QLineEdit(p), "edtNazov");
    edtVyrCislo = Meno(new QLineEdit(p), "edtVyrCislo");
    // The minimum of 1 matches NaplnUdaje, which raises a missing or zero count to 1.
    edtPocet = Cislo(p, "edtPocet", 1, 999999);
    chkUplatnit = Meno(new QCheckBox(S("uplatniť daňový odpis"), p), "chkUplatnit");
    lblOdpP = Meno(Popis(p, "Odp. %"), "lblOdpP");
    // Wider than the permitted percentage, because it first shows what the card holds; FBeforeOK
    // accepts 2 to 100 while the field is in use.
    edtOdpP = Cislo(p, "edtOdpP", 0, 999);
    g->addWidget(Popis(p, "Názov"), 0, 0);
    g->addWidget(edtNazov, 0, 1);
    g->addWidget(Popis(p, "Výrobné číslo"), 1, 0);
    g->addWidget(edtVyrCislo, 1, 1);
    g->addWidget(Popis(p, "Počet kusov"), 2, 0);
    g->addWidget(edtPocet, 2, 1);
    auto* pPoznamky = new QWidget(p);
    TSYS_FormLayout(pPoznamky, tblParams).Row("Poznámky", Memo(QStringLiteral("POZNAMKY")));
    g->addWidget(pPoznamky, 3, 0, 1, 2);
    g->addWidget(chkUplatnit, 4, 0, 1, 2);
    g->addWidget(lblOdpP, 5, 0);
    g->addWidget(edtOdpP, 5, 1);
  }
  // Transfer.
  {
    QWidget* p = aStrana[QStringLiteral("NeuctPre")];
    auto* pPolia = new QWidget(p);
    TSYS_FormLayout(pPolia, tblParams)
        .Row("Útvar:", Lookup(QStringLiteral("UTVAR_REFER")).Do(DBUtvar_refer))
        .Row("Okruh:", Lookup(QStringLiteral("OKRUH_REFER")).Do(DBOkruh_refer))
        .Row("Kód produkcie:", Lookup(QStringLiteral("KP_REFER")).Do(DBKp_refer))
        .Row("Kód stavby:", Lookup(QStringLiteral("KS_REFER")).Do(DBKs_refer))
        .Row("Odp. skupina:", Lookup(QStringLiteral("ODP_REFER")).Do(DBOdp_refer));
    QGridLayout* g = Mriezka("NeuctPre");
    g->addWidget(pPolia, 0, 0, 5, 1);
    // The labels must keep the order of the five rows beside them: each shows the code the card
    // has now, next to the lookup for the new one.
    int i = 0;
    for (auto [pp, s] : {std::pair{&lblUtvar, "lblUtvar"}, {&lblOkruh, "lblOkruh"}, {&lblKP, "lblKP"}, {&lblKS, "lblKS"},
                         {&lblOdpSkupina, "lblOdpSkupina"}})
      g->addWidget(*pp = Meno(new QLabel(p), s), i++, 1);
  }
  // Split.
  {
    QWidget* p = aStrana[QStringLiteral("NeuctRoz")];
    QGridLayout* g = Mriezka("NeuctRoz");
    edtKarta = Meno(new QLineEdit(p), "edtKarta");
    edtKarta->setReadOnly(true);
    edtVstCelkom = Suma(p, "edtVstCelkom");
    edtVstNova = Suma(p, "edtVstNova");
    edtVstStara = Suma(p, "edtVstStara");
    // The ratio is the one figure typed on this page; both new prices follow from it.
    edtPomer = Suma(p, "edtPomer", true);
    int i = 0;
    for (auto [s, pw] : {std::pair<const char*, QWidget*>{"Rozdelenie karty číslo:", edtKarta},
                         {"Pôvodná vstupná cena:", edtVstCelkom}, {"Pomer v %:", edtPomer},
                         {"Vstupná cena novej karty:", edtVstNova}, {"Vstupná cena starej karty:", edtVstStara}}) {
      g->addWidget(Popis(p, s), i, 0);
      g->addWidget(pw, i++, 1);
    }
    g->addWidget(new QLabel(QStringLiteral("%"), p), 2, 2);
    connect(edtPomer, &TSYS_CurrencyEdit::ValueChanged, this, [this] { edtPomerPropertiesChange(); });
  }
  // Change of price and technical improvement.
  {
    QWidget* p = aStrana[QStringLiteral("ZmenaOc")];
    QGridLayout* g = Mriezka("ZmenaOc");
    // In these names S marks the original and N the new figure, D the tax and U the accounting
    // one, as the columns and rows of the grid show.
    edtSDVst = Suma(p, "edtSDVst");
    edtSUVst = Suma(p, "edtSUVst");
    cmbPlus = Meno(new QComboBox(p), "cmbPlus");
    // Index 0 means plus. The handlers and Vstup test the index and not the text, so the order of
    // the items matters.
    cmbPlus->addItems({QStringLiteral("+"), S("–")});
    edtDZmena = Suma(p, "edtDZmena", true);
    edtUZmena = Suma(p, "edtUZmena", true);
    edtNDVst = Suma(p, "edtNDVst", true);
    edtNUVst = Suma(p, "edtNUVst", true);
    edtSDZost = Suma(p, "edtSDZost");
    edtSUZost = Suma(p, "edtSUZost");
    edtNDZost = Suma(p, "edtNDZost");
    edtNUZost = Suma(p, "edtNUZost");
    edtSRok = Cislo(p, "edtSRok", 0, 99);
    edtNRok = Cislo(p, "edtNRok", 0, 99);
    edtSRok->setReadOnly(true);
    edtNRok->setReadOnly(true);
    // Never shown: it carries the kind of price change from NaplnZmenuCeny to edtDZmenaExit and
    // Vstup, which compare it with TechZhod.
    edtTypZmenaOcAleboTZ = Meno(new QLineEdit(p), "edtTypZmenaOcAleboTZ");
    edtTypZmenaOcAleboTZ->hide();
    g->addWidget(Popis(p, "Pôvodná"), 0, 1);
    g->addWidget(Popis(p, "Zmena"), 0, 3);
    g->addWidget(Popis(p, "Nová"), 0, 4);
    g->addWidget(Popis(p, "Daňová vst. cena:"), 1, 0);
    g->addWidget(edtSDVst, 1, 1);
    // Spans both price rows, as one sign serves the tax and the accounting change.
    g->addWidget(cmbPlus, 1, 2, 2, 1);
    g->addWidget(edtDZmena, 1, 3);
    g->addWidget(edtNDVst, 1, 4);
    g->addWidget(Popis(p, "Vstupná cena:"), 2, 0);
    g->addWidget(edtSUVst, 2, 1);
    g->addWidget(edtUZmena, 2, 3);
    g->addWidget(edtNUVst, 2, 4);
    g->addWidget(Popis(p, "Daňová zost. cena:"), 3, 0);
    g->addWidget(edtSDZost, 3, 1);
    g->addWidget(edtNDZost, 3, 4);
    g->addWidget(Popis(p, "Účt. zost. cena:"), 4, 0);
    g->addWidget(edtSUZost, 4, 1);
    g->addWidget(edtNUZost, 4, 4);
    lblRok = Meno(Popis(p, "Rok odpisovania:"), "lblRok");
    g->addWidget(lblRok, 5, 0);
    g->addWidget(edtSRok, 5, 1);
    g->addWidget(edtNRok, 5, 4);
    g->addWidget(edtTypZmenaOcAleboTZ, 6, 0);
    // The flag tells which field was left: only leaving the tax change may copy it into an empty
    // accounting change. Changing the sign or the accounting figure just recomputes.
    connect(edtDZmena, &QLineEdit::editingFinished, this, [this] { edtDZmenaExit(true); });
    connect(edtUZmena, &QLineEdit::editingFinished, this, [this] { edtDZmenaExit(false); });
    connect(cmbPlus, &QComboBox::currentIndexChanged, this, [this] { edtDZmenaExit(false); });
    connect(edtNDVst, &QLineEdit::editingFinished, this, [this] { edtNDVstExit(); });
    connect(edtNUVst, &QLineEdit::editingFinished, this, [this] { edtNDVstExit(); });
  }
  // Retirement.
  {
    QWidget* p = aStrana[QStringLiteral("Vyradenie")];
    QGridLayout* g = Mriezka("Vyradenie");
    lblCislo = Meno(new QLabel(p), "lblCislo");
    edtDoklad = Meno(new QLineEdit(p), "edtDoklad");
    edtDoklad->setMaxLength(8);
    g->addWidget(Popis(p, "Vyradenie karty číslo:"), 0, 0);
    g->addWidget(lblCislo, 0, 1);
    g->addWidget(Popis(p, "Číslo dokladu:"), 1, 0);
    g->addWidget(edtDoklad, 1, 1);
    // Kept in a panel of its own so that NaplnVyradenie can hide the posting of the residual price
    // as a whole.
    PanelJU = Meno(new QWidget(p), "PanelJU");
    auto* pJU = new QVBoxLayout(PanelJU);
    chkZauctZost = Meno(new QCheckBox(S("vyradenie predajom - zaúčtovať zost. cenu"), PanelJU), "chkZauctZost");
    pJU->addWidget(chkZauctZost);
    auto* pDruh = new QWidget(PanelJU);
    TSYS_FormLayout(pDruh, tblParams)
        .Row("Druh výdavku:", Lookup(QStringLiteral("DRUH_PV_REFER")).Do(DBDruh_pv_refer),
             Lookup(QStringLiteral("DRUH_PV_NAZOV")).Do(DBDruh_pv_nazov));
    pJU->addWidget(pDruh);
    auto* pZost = new QHBoxLayout;
    pZost->addWidget(Popis(PanelJU, "Zost. cena:"));
    edtZostCena = Suma(PanelJU, "edtZostCena", true);
    pZost->addWidget(edtZostCena);
    pJU->addLayout(pZost);
    g->addWidget(PanelJU, 2, 0, 1, 2);
    // The clicked signal comes from the user and not from setChecked, so code that ticks the box
    // has to call the handler itself.
    connect(chkZauctZost, &QCheckBox::clicked, this, [this] { chkZauctZostClick(); });
  }
  // Correction of the accounting depreciation.
  {
    QWidget* p = aStrana[QStringLiteral("OpravaOdp")];
    QGridLayout* g = Mriezka("OpravaOdp");
    // The two radio buttons share a parent, which makes them exclude each other without a button
    // group.
    rbt72_Rucna = Meno(new QRadioButton(S("úprava účtovných odpisov"), p), "rbt72_Rucna");
    rbt72_Zmena = Meno(new QRadioButton(S("zmena sadzby účtovných odpisov"), p), "rbt72_Zmena");
    edt72_Sadzba = Suma(p, "edt72_Sadzba", true);
    edt72_Doba = Cislo(p, "edt72_Doba", 0, 999);
    g->addWidget(rbt72_Rucna, 0, 0, 1, 2);
    g->addWidget(rbt72_Zmena, 1, 0, 1, 2);
    g->addWidget(Popis(p, "Sadzba:"), 1, 2);
    g->addWidget(edt72_Sadzba, 1, 3);
    g->addWidget(Popis(p, "Doba:"), 1, 4);
    g->addWidget(edt72_Doba, 1, 5);
    g->addWidget(Popis(p, "Starý záznam"), 2, 1);
    g->addWidget(Popis(p, "Nový záznam"), 2, 3);
    // Each row creates the old and the new editor together, both read-only, starting at grid row 3
    // below the headings.
    int i = 3;
    for (auto [s, po, so, pn, sn] :
         {std::tuple{"Vstupná cena:", &edt72O_Vst, "edt72O_Vst", &edt72N_Vst, "edt72N_Vst"},
          {"Oprávky:", &edt72O_Opr, "edt72O_Opr", &edt72N_Opr, "edt72N_Opr"},
          {"Zostatková cena:", &edt72O_Zost, "edt72O_Zost", &edt72N_Zost, "edt72N_Zost"},
          {"Mesačný odpis:", &edt72O_Odpis, "edt72O_Odpis", &edt72N_Odpis, "edt72N_Odpis"},
          {"Odpis od 1.1.:", &edt72O_Od11, "edt72O_Od11", &edt72N_Od11, "edt72N_Od11"}}) {
      g->addWidget(Popis(p, s), i, 0);
      g->addWidget(*po = Suma(p, so), i, 1);
      g->addWidget(*pn = Suma(p, sn), i++, 3);
    }
    // The new monthly depreciation is the one figure of the table open to typing; edt72N_OdpisExit
    // derives the others from it.
    edt72N_Odpis->setReadOnly(false);
    edt72_Rozdiel = Suma(p, "edt72_Rozdiel");
    // Row 6 is the monthly depreciation, the fourth row counted from 3, so the difference stands
    // beside it.
    g->addWidget(edt72_Rozdiel, 6, 4);
    connect(edt72N_Odpis, &QLineEdit::editingFinished, this, [this] { edt72N_OdpisExit(); });
    connect(rbt72_Rucna, &QRadioButton::clicked, this, [this] { rbt72Click(false); });
    connect(rbt72_Zmena, &QRadioButton::clicked, this, [this] { rbt72Click(true); });
    connect(edt72_Sadzba, &QLineEdit::editingFinished, this, [this] { edt72_SadzbaExit(); });
    connect(edt72_Doba, &QSpinBox::editingFinished, this, [this] { edt72_DobaExit(); });
  }
  // Each page's fields keep to its top, whatever rows it hides.
  for (QWidget* p : std::as_const(aStrana))
    if (auto* g = qobject_cast<QGridLayout*>(p->layout()))
      g->setRowStretch(g->rowCount(), 1);
  resize(620, 420);
}

// Refuses to open when the asset period does not allow movements; otherwise sets the card, the
// empty page and a default date.
bool TFNC_MajPohybyForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  const int nRok = SYS_Global->sRok.toInt();
  // The year before must be marked A in the closing variable, or no movement may be made in this
  // one.
  if (SYS_Global->GetUzavVar(QStringLiteral("MAJETOK"), nRok - 1).trimmed() != QLatin1String("A")) {
    SYS_Error->SetFail(S("Predchádzajúci rok majetku nie je uzavretý, vytvorenie pohybov nie je povolené !"));
    return false;
  }
  const int m = SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac).trimmed().toInt();
  // Month 13 stands for a year whose last month is closed, so no month is left to date a movement
  // in.
  if (m == 13) {
    SYS_Error->SetFail(S("Posledný mesiac majetku je uzavretý, vytvorenie pohybov nie je povolené !"));
    return false;
  }
  // The dialog works on a single card, the first positive number in the list. With none it stays
  // 0, CitajKartu finds no row and the movement lookup is refused.
  nSubjekt = 0;
  for (int n : aSubjekty)
    if (n > 0) {
      nSubjekt = n;
      break;
    }
  Zobraz("Empty");
  const QDate dDnes = SYS_Global->GetCurDate();
  // The default is the end of the open month, so month 2 of 2024 gives 1 March less a day, 29
  // February. December and a month out of range keep 31 December, and if the open month is the
  // present calendar month, today is offered instead.
  QDate d = QDate(nRok, 12, 31);
  if (m == dDnes.month())
    d = dDnes;
  else if (m >= 1 && m < 12)
    d = QDate(nRok, m, 1).addMonths(1).addDays(-1);
  tblParams.Edit();
  tblParams.FieldByName(QStringLiteral("DATUM")).SetAsDate(d);
  return true;
}

// Gives the relation number behind each lookup of the dialog; a field not in the table is left to
// the base class.
int TFNC_MajPohybyForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  const QString s = sField.toLower();
  const std::pair<const char*, int> aVztahy[] = {{"maj_pohyb", nVztahPohyb}, {"utvar", nVztahUtvar},
                                                 {"okruh", nVztahOkruh},     {"druh_pv", nVztahDruhPv},
                                                 {"kp", nVztahKp},           {"ks", nVztahKs},
                                                 {"odp", nVztahOdp}};
  for (const auto& [sPole, n] : aVztahy)
    if (s == QLatin1String(sPole))
      return n;
  return TFNC_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

// Narrows a lookup before it opens: expense kinds to those valid in the year, movements to those
// the card's state permits.
bool TFNC_MajPohybyForm::BeforeCiselnik(const QString& sField) {
  if (!TFNC_ParamForm::BeforeCiselnik(sField))
    return false;
  const QString s = sField.toLower();
  const int nRok = SYS_Global->sRok.toInt();
  if (s == QLatin1String("druh_pv")) {
    SetFilterZlozka({nZlozkaVydavkov});
    // A missing or zero end of validity means no end. For the year 2024, a kind valid from 2020 to
    // 0 is offered and one valid from 2020 to 2023 is not.
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.ju_druhpv d WHERE d.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND coalesce(d.platnost_od, 0) <= :pv_rok AND "
                                     "(coalesce(d.platnost_do, 0) >= :pv_rok OR coalesce(d.platnost_do, 0) = 0))"),
                      {{QStringLiteral("pv_rok"), nRok}});
  } else if (s == QLatin1String("maj_pohyb")) {
    try {
      const TSYS_Result r = CitajKartu(nSubjekt);
      if (r.RowCount() == 0)
        return false;
      const TStlpce k{r};
      // A card with a retirement movement counts as retired, which closes the types from 06 up and
      // may open 05.
      const bool bVyradena = k.I("poh_vyr") > 0;
      // These three are offered whatever the state of the card. For example, a card in its third
      // tax year, put into use in an earlier year and not retired, gets 02, 03, 04, 06, 07 and 08,
      // and also 11 when IsJU is false.
      QStringList aTypy{QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")};
      // Type 05 is offered only in the year of the retirement itself, just as 09 below needs the
      // card to have been put into use in the current year.
      if (bVyradena && k.D("datum_vyr").year() == nRok)
        aTypy << QStringLiteral("05");
      if (!bVyradena) {
        aTypy << QStringLiteral("06");
        if (k.I("d_rok") > 1)
          aTypy << QStringLiteral("07");
        aTypy << QStringLiteral("08");
        if (k.D("datum_zar").year() == nRok)
          aTypy << QStringLiteral("09");
        if (!SYS_Global->IsJU())
          aTypy << QStringLiteral("11");
      }
      // The types travel as one array parameter, so the text of the query does not depend on how
      // many there are.
      AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.maj_pohyby p WHERE p.cislo_subjektu = "
                                       "subjekty.cislo_subjektu AND p.typ = ANY (CAST(:typy AS text[])))"),
                        {{QStringLiteral("typy"), ArrayLiteral(aTypy)}});
    } catch (...) {
      // A database error is reported here and refuses the lookup, so the exception does not reach
      // the user interface.
      SYS_Error->SetFail(S("Chyba !\r\r") + ExceptionText(std::current_exception()));
      return false;
    }
  }
  return true;
}

// Looks among the direct children only, so an editor deeper in a page cannot be taken for a page.
// The name must be one from aStrany.
void TFNC_MajPohybyForm::Zobraz(const char* sStrana, QWidget* pFokus) {
  Notebook->setCurrentWidget(Notebook->findChild<QWidget*>(QString::fromLatin1(sStrana), Qt::FindDirectChildrenOnly));
  if (pFokus)
    VSetFocus(pFokus);
}

QString TFNC_MajPohybyForm::Strana() const { return Notebook->currentWidget()->objectName(); }

// Without a movement no page applies, so the dialog goes back to the empty one and the cursor to
// the movement's code.
void TFNC_MajPohybyForm::AfterClearCiselnik(const QString& sField) {
  TFNC_ParamForm::AfterClearCiselnik(sField);
  if (sField.toLower() == QLatin1String("maj_pohyb"))
    Zobraz("Empty", DBMaj_pohyb_refer);
}

// Runs after a value is picked. A movement loads the card afresh and opens the page of its type,
// which discards whatever was typed on that page before; a KP or KS suggests a depreciation group.
void TFNC_MajPohybyForm::AfterCiselnik(const QString& sField, int nCS) {
  TFNC_ParamForm::AfterCiselnik(sField, nCS);
  const QString s = sField.toLower();
  try {
    if ((s == QLatin1String("kp") || s == QLatin1String("ks")) && nCS > 0) {
      // The group is taken over from the chosen KP (class 501) or KS (class 502). If that has
      // none, the group already in the dialog stays.
      const int nOdp = int(GetTriedaVarI(s == QLatin1String("kp") ? 501 : 502, nCS, QStringLiteral("odp_skupina")));
      if (nOdp > 0)
        FillLookup(&tblParams, QStringLiteral("ODP"), nOdp);
      return;
    }
    if (s != QLatin1String("maj_pohyb"))
      return;
    if (nCS < 1) {
      Zobraz("Empty");
      return;
    }
    const TSYS_Result p = Work().Exec(
        QStringLiteral("SELECT trim(coalesce(typ, '')), trim(coalesce(predaj, '')) FROM ksz.maj_pohyby "
                       "WHERE cislo_subjektu = :p"),
        {{QStringLiteral("p"), nCS}});
    // An unknown or empty type matches no branch below, and the current page then stays as it was.
    sTyp = p.RowCount() ? p.AsString(0, 0) : QString();
    const TSYS_Result r = CitajKartu(nSubjekt);
    if (r.RowCount() == 0)
      return;
    if (sTyp == QLatin1String("02"))
      NaplnUdaje(r);
    else if (sTyp == QLatin1String("03"))
      NaplnPrevod(r);
    else if (sTyp == QLatin1String("04")) {
      // A split starts at 0 percent, so the whole accounting price still belongs to the old card
      // and nothing to the new one.
      const TStlpce k{r};
      edtKarta->setText(k.T("refer"));
      edtVstCelkom->SetValue(k.C("u_vst_cena"));
      edtVstNova->SetValue(Currency());
      edtVstStara->SetValue(k.C("u_vst_cena"));
      edtPomer->SetValue(Currency());
      Zobraz("NeuctRoz", edtPomer);
    } else if (sTyp == QLatin1String("06") || sTyp == QLatin1String("07"))
      NaplnZmenuCeny(sTyp, r);
    else if (sTyp == QLatin1String("08"))
      NaplnVyradenie(p.RowCount() ? p.AsString(0, 1) : QString(), r);
    else if (sTyp == QLatin1String("11"))
      NaplnOpravu(r);
    else if (sTyp == QLatin1String("09"))
      Zobraz("VyrNespZar");
    else if (sTyp == QLatin1String("05"))
      Zobraz("ZarNespVyr");
  } catch (...) {
    SYS_Error->SetFail(S("Chyba !\r\r") + ExceptionText(std::current_exception()));
  }
}

// Fills the page for a change of data from the card, and settles which of its tax fields the user
// may touch.
void TFNC_MajPohybyForm::NaplnUdaje(const TSYS_Result& r) {
  const TStlpce k{r};
  edtNazov->setText(k.T("nazov"));
  edtVyrCislo->setText(k.T("vyrcislo"));
  edtPocet->setValue(std::max(1, k.I("kusy")));
  tblParams.Edit();
  tblParams.FieldByName(QStringLiteral("POZNAMKY")).SetAsString(k.T("poznamky"));
  const QString sDanovy = SYS_Global->GetLokalVar(SYS_Global->srDanovyOdpis).trimmed();
  chkUplatnit->setChecked(k.T("d_uplatnit") == QLatin1String("A"));
  // The tick can be changed only when the local setting is N; with another value it merely shows
  // the card's state.
  chkUplatnit->setEnabled(sDanovy == QLatin1String("N"));
  sDSposob = k.T("d_sposob");
  // The percentage belongs to method P, and is left out when the setting is A. Hiding it also
  // switches off its check in FBeforeOK.
  const bool bPercento = sDSposob == QLatin1String("P") && sDanovy != QLatin1String("A");
  lblOdpP->setVisible(bPercento);
  edtOdpP->setVisible(bPercento);
  edtOdpP->setValue(k.I("d_zivotnost"));
  Zobraz("Neuctovna", edtNazov);
}

// Fills the transfer page: the lookups start at the card's present values, and the labels beside
// them keep those values in view.
void TFNC_MajPohybyForm::NaplnPrevod(const TSYS_Result& r) {
  const TStlpce k{r};
  sDSposob = k.T("d_sposob");
  for (const auto& [sPole, sStlpec] : {std::pair{"UTVAR", "utvar"}, {"OKRUH", "okruh"}, {"KP", "kp"}, {"KS", "stavba"}})
    FillLookup(&tblParams, QString::fromLatin1(sPole), k.I(sStlpec));
  // Only methods R and Z use a depreciation group; for the others the lookup is filled with 0,
  // whatever the card's column holds.
  FillLookup(&tblParams, QStringLiteral("ODP"),
             sDSposob == QLatin1String("R") || sDSposob == QLatin1String("Z") ? k.I("d_skupina") : 0);
  // The codes are read back from tblParams, so the lookups have to be filled before the labels.
  const auto Kod = [this](const char* s) { return tblParams.FieldByName(QString::fromLatin1(s)).AsString().trimmed(); };
  lblUtvar->setText(Kod("UTVAR_REFER"));
  lblOkruh->setText(Kod("OKRUH_REFER"));
  lblKP->setText(Kod("KP_REFER"));
  lblKS->setText(Kod("KS_REFER"));
  lblOdpSkupina->setText(Kod("ODP_REFER"));
  // All three are closed first, and then KP or KS is opened only if the card already has one. The
  // group stays closed to the user and changes through the KP or KS picked, in AfterCiselnik.
  for (TSYS_ButtonEdit* p : {DBOdp_refer, DBKs_refer, DBKp_refer})
    DisableCiselnik(p);
  if (k.I("kp") > 0)
    EnableCiselnik(DBKp_refer);
  if (k.I("stavba") > 0)
    EnableCiselnik(DBKs_refer);
  Zobraz("NeuctPre", DBUtvar_refer);
}

// Prepares the page shared by a change of price and a technical improvement, with new figures
// equal to the original ones until a change is entered.
void TFNC_MajPohybyForm::NaplnZmenuCeny(const QString& sTypPohybu, const TSYS_Result& r) {
  const TStlpce k{r};
  const bool bTZ = sTypPohybu == QLatin1String("07");
  edtTypZmenaOcAleboTZ->setText(bTZ ? QStringLiteral("TechZhod") : QStringLiteral("ZmenaOC"));
  // Resetting the sign would otherwise fire edtDZmenaExit while the page still holds the figures
  // of an earlier choice.
  cmbPlus->blockSignals(true);
  cmbPlus->setCurrentIndex(0);
  cmbPlus->blockSignals(false);
  edtDZmena->SetValue(Currency());
  edtUZmena->SetValue(Currency());
  edtSDVst->SetValue(k.C("d_vst_cena"));
  edtSUVst->SetValue(k.C("u_vst_cena"));
  edtNDVst->SetValue(edtSDVst->Value());
  edtNUVst->SetValue(edtSUVst->Value());
  // Kept as members because the handlers need them again: a residual price is the new price less
  // this depreciation, so 1000 with 400 written off shows 600.
  nDOpr = k.C("d_opravky");
  nUOpr = k.C("u_opravky");
  edtSDZost->SetValue(edtSDVst->Value() - nDOpr);
  edtSUZost->SetValue(edtSUVst->Value() - nUOpr);
  edtNDZost->SetValue(edtSDZost->Value());
  edtNUZost->SetValue(edtSUZost->Value());
  // The depreciation year can change only with a technical improvement, so its row is hidden for a
  // plain change of price.
  lblRok->setVisible(bTZ);
  edtSRok->setVisible(bTZ);
  edtNRok->setVisible(bTZ);
  edtSRok->setValue(k.I("d_rok"));
  edtNRok->setValue(k.I("d_rok"));
  // Needed by edtDZmenaExit, which decides by the method whether the year starts again at 1.
  sDSposob = k.T("d_sposob");
  Zobraz("ZmenaOc", edtDZmena);
}

// Fills the retirement page. The panel with the residual price appears only if IsJU holds and the
// movement is marked as a sale.
void TFNC_MajPohybyForm::NaplnVyradenie(const QString& sPredaj, const TSYS_Result& r) {
  const TStlpce k{r};
  lblCislo->setText(k.T("refer"));
  // An expense kind left from an earlier choice must not pass into this retirement.
  for (const char* s : {"DRUH_PV", "DRUH_PV_REFER", "DRUH_PV_NAZOV"})
    tblParams.FieldByName(QString::fromLatin1(s)).Clear();
  DisableCiselnik(DBDruh_pv_refer);
  DisableCiselnik(DBDruh_pv_nazov);
  chkZauctZost->setChecked(false);
  edtZostCena->SetValue(Currency());
  edtZostCena->setEnabled(false);
  PanelJU->hide();
  if (SYS_Global->IsJU() && sPredaj == QLatin1String("A")) {
    // The year's tax depreciation the sale still claims is no part of the residual price.
    Currency t;
    // A card that does not claim tax depreciation leaves t at zero, and its residual price is then
    // offered in full.
    if (k.T("d_uplatnit") == QLatin1String("A")) {
      TMAJ_DanovaKarta karta;
      karta.sSposob = k.T("d_sposob");
      karta.nRok = k.I("d_rok");
      karta.sZvCena = k.T("zv_cena");
      karta.nVstCena = k.C("d_vst_cena");
      karta.nOpravky = k.C("d_opravky");
      karta.nOpravkyStary = k.C("d_opravky_stary");
      karta.dZaradenie = k.D("datum_zar");
      // The date in the dialog counts as the day of retirement for this calculation.
      karta.dVyradenie = tblParams.FieldByName(QStringLiteral("DATUM")).AsDate();
      karta.nSadzba = k.C("u_sadzba");
      karta.nZivotnost = k.C("d_zivotnost");
      karta.sPredaj = sPredaj;
      const QHash<int, TMAJ_OdpisovaSkupina> aSkupiny = NacitajOdpisoveSkupiny(Work());
      TMAJ_DanovyOdpis odpis;
      GetRocnyDanovyOdpis(karta, aSkupiny.value(k.I("d_skupina")), SYS_Global->sRok.toInt(), odpis);
      t = odpis.nOdpis;
    }
    // With a residual price of 500 and 120 of depreciation still claimed this year, 380 is
    // offered. The user may overwrite it, since the field is enabled below.
    edtZostCena->SetValue(k.C("d_zost_cena") - t);
    chkZauctZost->setChecked(true);
    // Ticking the box from code sends no clicked signal, so the expense lookups are opened by this
    // call.
    chkZauctZostClick();
    edtZostCena->setEnabled(true);
    PanelJU->show();
  }
  Zobraz("Vyradenie", edtDoklad);
}

// Loads the old column of the correction page and then lets rbt72Click copy it into the new one,
// so the old figures must be set first.
void TFNC_MajPohybyForm::NaplnOpravu(const TSYS_Result& r) {
  const TStlpce k{r};
  rbt72_Rucna->setChecked(true);
  edt72_Sadzba->setEnabled(false);
  edt72_Doba->setEnabled(false);
  edt72O_Vst->SetValue(k.C("u_vst_cena"));
  edt72O_Opr->SetValue(k.C("u_opravky"));
  edt72O_Zost->SetValue(k.C("u_zost_cena"));
  edt72O_Odpis->SetValue(k.C("u_mesacny"));
  edt72O_Od11->SetValue(k.C("u_od11"));
  // The card's own rate and period are remembered, so that rbt72Click can restore them when the
  // user returns to the manual correction.
  nOSadzba = k.C("u_sadzba");
  nODoba = k.C("u_zivotnost");
  edt72_Sadzba->SetValue(nOSadzba);
  edt72_Doba->setValue(int(nODoba.ToDouble()));
  const QDate dZar = k.D("datum_zar");
  // The first month of this year that carries depreciation: 1 for a card from an earlier year or
  // without a date, 5 for one put into use this May.
  nMesZar = !dZar.isValid() || dZar.year() < SYS_Global->sRok.toInt() ? 1 : dZar.month();
  rbt72Click(false);
  Zobraz("OpravaOdp", edt72N_Odpis);
}

void TFNC_MajPohybyForm::chkZauctZostClick() {
  if (chkZauctZost->isChecked()) {
    EnableCiselnik(DBDruh_pv_refer);
    EnableCiselnik(DBDruh_pv_nazov);
    return;
  }
  // Unticking empties all three fields of the expense kind, so Vstup passes 0 and no hidden choice
  // is left behind.
  tblParams.Edit();
  for (const char* s : {"DRUH_PV", "DRUH_PV_REFER", "DRUH_PV_NAZOV"})
    tblParams.FieldByName(QString::fromLatin1(s)).Clear();
  DisableCiselnik(DBDruh_pv_refer);
  DisableCiselnik(DBDruh_pv_nazov);
}

// Works from the changes to the new prices: with an original price of 1000, minus and 200, the new
// price is 800, and with 300 written off the residual is 500.
void TFNC_MajPohybyForm::edtDZmenaExit(bool bZDanovej) {
  // The sign comes from cmbPlus alone; a typed minus would otherwise reverse it.
  edtDZmena->SetValue(edtDZmena->Value().Abs());
  edtUZmena->SetValue(edtUZmena->Value().Abs());
  // The accounting change usually equals the tax one, so it is copied, but only while it is zero,
  // to keep a figure already typed.
  if (bZDanovej && edtUZmena->Value() == Currency())
    edtUZmena->SetValue(edtDZmena->Value());
  const bool bPlus = cmbPlus->currentIndex() == 0;
  const Currency s = bPlus ? Currency(1) : Currency(-1);
  edtNDVst->SetValue(edtSDVst->Value() + s * edtDZmena->Value());
  edtNUVst->SetValue(edtSUVst->Value() + s * edtUZmena->Value());
  edtNDZost->SetValue(edtNDVst->Value() - nDOpr);
  edtNUZost->SetValue(edtNUVst->Value() - nUOpr);
  if (edtTypZmenaOcAleboTZ->text() != QLatin1String("TechZhod"))
    return;
  // The year starts again at 1 only for an increase with a nonzero tax change, and then only
  // before 2004 or with method Z or R. In the other cases it returns to the original year, which
  // also undoes an earlier reset when the user changes the sign or the amount.
  if (!bPlus || edtDZmena->Value() == Currency())
    edtNRok->setValue(edtSRok->value());
  else if (SYS_Global->sRok.toInt() < 2004 || sDSposob == QLatin1String("Z") || sDSposob == QLatin1String("R"))
    edtNRok->setValue(1);
  else
    edtNRok->setValue(edtSRok->value());
}

// The opposite direction to edtDZmenaExit: from the typed new prices back to the changes, shown
// without a sign, and on to the residual prices.
void TFNC_MajPohybyForm::edtNDVstExit() {
  edtDZmena->SetValue((edtNDVst->Value() - edtSDVst->Value()).Abs());
  edtUZmena->SetValue((edtNUVst->Value() - edtSUVst->Value()).Abs());
  edtNDZost->SetValue(edtNDVst->Value() - nDOpr);
  edtNUZost->SetValue(edtNUVst->Value() - nUOpr);
}

void TFNC_MajPohybyForm::edtPomerPropertiesChange() {
  edtVstNova->SetValue(PodielRozdelenia(edtVstCelkom->Value(), edtPomer->Value()));
  // Taken as the remainder and not as a second percentage, so the two prices add up to the
  // original however the first was rounded.
  edtVstStara->SetValue(edtVstCelkom->Value() - edtVstNova->Value());
}

// Carries the change in monthly depreciation into the other totals. Raising 100 to 120 gives a
// difference of 20, so 500 since January becomes 520, total depreciation 1500 becomes 1520, and a
// price of 6000 leaves 4480.
void TFNC_MajPohybyForm::edt72N_OdpisExit() {
  edt72_Rozdiel->SetValue(edt72N_Odpis->Value() - edt72O_Odpis->Value());
  edt72N_Od11->SetValue(edt72O_Od11->Value() + edt72_Rozdiel->Value());
  edt72N_Opr->SetValue(edt72O_Opr->Value() + edt72_Rozdiel->Value());
  edt72N_Zost->SetValue(edt72N_Vst->Value() - edt72N_Opr->Value());
}

// Switching the kind of correction drops what was entered and starts again from the old column.
// The rate and period can be edited only for a change of rate.
void TFNC_MajPohybyForm::rbt72Click(bool bZmena) {
  for (auto [pn, po] : {std::pair{edt72N_Vst, edt72O_Vst}, {edt72N_Opr, edt72O_Opr}, {edt72N_Zost, edt72O_Zost},
                        {edt72N_Odpis, edt72O_Odpis}, {edt72N_Od11, edt72O_Od11}})
    pn->SetValue(po->Value());
  edt72_Rozdiel->SetValue(Currency());
  if (!bZmena) {
    edt72_Sadzba->SetValue(nOSadzba);
    edt72_Doba->setValue(int(nODoba.ToDouble()));
  }
  edt72_Sadzba->setEnabled(bZmena);
  edt72_Doba->setEnabled(bZmena);
}

// The rate leads here and the period follows, so 25 sets 4 years.
void TFNC_MajPohybyForm::edt72_SadzbaExit() {
  edt72_Doba->setValue(DobaSadzby(edt72_Sadzba->Value()));
  PrepocetOdpisu();
}

void TFNC_MajPohybyForm::edt72_DobaExit() {
  const int nDoba = edt72_Doba->value();
  const Currency nSadzba = edt72_Sadzba->Value();
  // A rate that already gives this period is kept, so 33.4 survives the typing of 3. Otherwise the
  // rate is 100 divided by the period, rounded up to one decimal: for 6, 1000 / 6 is 166.67,
  // raised to 167, which gives 16.7. A period of 0 clears the rate, which also avoids dividing by
  // zero.
  if (nDoba == 0)
    edt72_Sadzba->SetValue(Currency());
  else if (nSadzba == Currency() || DobaSadzby(nSadzba) != nDoba)
    edt72_Sadzba->SetValue(Currency(int(std::ceil(1000.0 / nDoba))) / Currency(10));
  PrepocetOdpisu();
}

// Recomputes this year's depreciation as if the new rate had applied since its first month, and
// puts the whole difference into the current month.
void TFNC_MajPohybyForm::PrepocetOdpisu() {
  // Without a rate there is nothing to compute, and the new column keeps its present figures.
  const Currency r = edt72_Sadzba->Value();
  if (r == Currency())
    return;
  const int a = SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac).trimmed().toInt();
  const Currency v = edt72O_Vst->Value(), nOOdpis = edt72O_Odpis->Value();
  // The depreciation as it stood at the start of the year: the total less what was added since
  // January.
  Currency b = edt72O_Opr->Value() - edt72O_Od11->Value(), nSuma;
  // A nonzero monthly figure means the current month is already part of the total since January,
  // so it is recomputed as well; otherwise the loop ends a month earlier. If it ends before
  // nMesZar, nothing is summed.
  const int nDo = nOOdpis != Currency() ? a : a - 1;
  for (int m = nMesZar; m <= nDo; ++m) {
    const Currency e = GetMesacnyUctovnyOdpis(QStringLiteral("S"), v, r, b);
    nSuma += e;
    // The running total grows with each month, because the monthly calculation depends on what has
    // been written off so far.
    b += e;
  }
  // If the new rate yields 100 a month, the open month is 5, and 80 a month has made 400, then
  // five months give 500, the difference is 100 and the new monthly figure is 180.
  edt72_Rozdiel->SetValue(nSuma - edt72O_Od11->Value());
  Currency nNovy = nOOdpis + edt72_Rozdiel->Value();
  // Here the current month was not in the loop, so its own depreciation at the new rate is added.
  // With 320 for four months at 80 and a new 100, that is 80 to catch up plus 100, again 180.
  if (nOOdpis == Currency())
    nNovy += GetMesacnyUctovnyOdpis(QStringLiteral("S"), v, r, edt72O_Opr->Value());
  edt72N_Odpis->SetValue(nNovy);
  // Must come last: it sets the difference anew from the final monthly figure and updates the
  // totals from it.
  edt72N_OdpisExit();
}

// The checks do not stop at the first failure, so the user learns of all the faults at once; the
// question about the machine comes only when the input has passed.
bool TFNC_MajPohybyForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  bool bOk = true;
  const TSYS_Field& datum = tblParams.FieldByName(QStringLiteral("DATUM"));
  if (datum.IsNull()) {
    SYS_Error->SetFail(S("Dátum pohybu je povinný údaj !"));
    bOk = false;
  }
  const QDate d = datum.IsNull() ? QDate() : datum.AsDate();
  const int m = SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac).trimmed().toInt();
  // The date must fall in the open month of the current year: with month 5 open in 2024, 31 May
  // 2024 passes and 1 June does not. A missing date fails here as well.
  if (!d.isValid() || d.month() != m || d.year() != SYS_Global->sRok.toInt()) {
    SYS_Error->SetFail(S("Dátum pohybu musí byť z aktuálneho obdobia majetku !"));
    bOk = false;
  }
  const QString sStrana = Strana();
  if (sStrana == QLatin1String("Vyradenie") && chkZauctZost->isChecked() &&
      tblParams.FieldByName(QStringLiteral("DRUH_PV")).AsInteger() < 1) {
    SYS_Error->SetFail(S("Pre zaúčtovanie zostatkovej ceny karty DM treba vyplniť druh výdavku !"));
    bOk = false;
  }
  // Uses isHidden, which reflects the choice made in NaplnUdaje for this field itself, whereas
  // isVisible would also depend on its parents being shown.
  if (sStrana == QLatin1String("Neuctovna") && !edtOdpP->isHidden() &&
      (edtOdpP->value() < 2 || edtOdpP->value() > 100)) {
    SYS_Error->SetFail(S("Treba uviesť odpis v % medzi 2 a 100 pre daňový odpis !"));
    bOk = false;
  }
  if (!bOk)
    return false;
  // The machine's question, asked before the run holds the year's locks.
  bVyraditStroj = false;
  if (sStrana == QLatin1String("Vyradenie")) {
    // Only a card linked to an existing machine returns a row and raises the question. An answer
    // other than Yes leaves the flag false.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT trim(s.refer) FROM ksz.maj_karty k JOIN ksz.subjekty s ON s.cislo_subjektu = k.stroj "
                       "WHERE k.cislo_subjektu = :k AND k.stroj > 0"),
        {{QStringLiteral("k"), nSubjekt}});
    if (r.RowCount() > 0)
      bVyraditStroj = SYS_Prompter().Question(S("Chcete stroj č. ") + r.AsString(0, 0) +
                                              S(" vyradiť aj z číselníka strojov?")) == TAnswer::Yes;
  }
  return true;
}

// Copies every page and not just the current one, so the receiver has to go by sStrana: fields of
// the other pages hold defaults or remains of an earlier choice.
TMAJ_VstupPohybu TFNC_MajPohybyForm::Vstup() const {
  TMAJ_VstupPohybu v;
  // An empty lookup is passed on as 0.
  const auto I = [this](const char* s) {
    const TSYS_Field& f = tblParams.FieldByName(QString::fromLatin1(s));
    return f.IsNull() ? 0 : int(f.AsInteger());
  };
  v.sStrana = Strana();
  v.nPohyb = I("MAJ_POHYB");
  const TSYS_Field& datum = tblParams.FieldByName(QStringLiteral("DATUM"));
  v.dDatum = datum.IsNull() ? QDate() : datum.AsDate();
  v.sNazov = edtNazov->text();
  v.sVyrCislo = edtVyrCislo->text();
  v.sPoznamky = tblParams.FieldByName(QStringLiteral("POZNAMKY")).AsString();
  v.nPocet = edtPocet->value();
  v.bUplatnit = chkUplatnit->isChecked();
  v.nOdpP = edtOdpP->value();
  v.nUtvar = I("UTVAR");
  v.nOkruh = I("OKRUH");
  v.nKp = I("KP");
  v.nKs = I("KS");
  v.nOdp = I("ODP");
  v.nPomer = edtPomer->Value();
  v.nVstStara = edtVstStara->Value();
  // The hidden marker set by NaplnZmenuCeny separates the two movements that share the ZmenaOc
  // page.
  v.bTechZhod = edtTypZmenaOcAleboTZ->text() == QLatin1String("TechZhod");
  v.bPlus = cmbPlus->currentIndex() == 0;
  v.nSUVst = edtSUVst->Value();
  v.nNDVst = edtNDVst->Value();
  v.nNUVst = edtNUVst->Value();
  v.nNDZost = edtNDZost->Value();
  v.nNUZost = edtNUZost->Value();
  // Not an editor's value but the accounting depreciation remembered when the price page was
  // filled.
  v.nUOpr = nUOpr;
  v.nNRok = edtNRok->value();
  v.sDoklad = edtDoklad->text();
  v.bVyraditStroj = bVyraditStroj;
  v.bZauctZost = chkZauctZost->isChecked();
  v.nDruhPv = I("DRUH_PV");
  v.nZostCena = edtZostCena->Value();
  v.bZmenaSadzby = rbt72_Zmena->isChecked();
  v.nSadzba = edt72_Sadzba->Value();
  v.nDoba = Currency(edt72_Doba->value());
  v.nOVst = edt72O_Vst->Value();
  v.nOOpr = edt72O_Opr->Value();
  v.nOZost = edt72O_Zost->Value();
  v.nOOdpis = edt72O_Odpis->Value();
  v.nOOd11 = edt72O_Od11->Value();
  v.nNVst = edt72N_Vst->Value();
  v.nNOpr = edt72N_Opr->Value();
  v.nNZost = edt72N_Zost->Value();
  v.nNOdpis = edt72N_Odpis->Value();
  v.nNOd11 = edt72N_Od11->Value();
  v.nRozdiel = edt72_Rozdiel->Value();
  return v;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MajPohybyForm);
