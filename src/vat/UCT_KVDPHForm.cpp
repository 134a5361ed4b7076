/*
 * Builds the form of the VAT control statement and shows each line on the page that belongs to its
 * section. The constructor sets up the line grid and the header, has BuildPages create a stack of
 * pages, and then hooks the line's data changes. FRezimPolozka finds the page by its object name,
 * "ts" followed by the section, so the names given in BuildPages and the codes from
 * TUCT_KVDPHZaznam::Sekcie must agree. A line with no matching page gets tsPrazdny.
 */
#include "vat/UCT_KVDPHForm.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "vat/UCT_KVDPHZaznam.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>

using namespace SYS_Layout;

namespace {

// Texts with Slovak letters go through UTF-8 here; the plain ASCII ones are passed as they are.
QString S(const char* s) { return QString::fromUtf8(s); }

// Tells whether a changed field calls for the page to be set again; the comparison ignores case.
bool Sekciou(const TSYS_Field& f) {
  const QString& s = f.FieldName();
  return s.compare(QLatin1String("typ_riadku"), Qt::CaseInsensitive) == 0 ||
         s.compare(QLatin1String("kod_opravy"), Qt::CaseInsensitive) == 0 ||
         s.compare(QLatin1String("subtyp_riadku"), Qt::CaseInsensitive) == 0;
}

} // namespace

TUCT_KVDPHForm::TUCT_KVDPHForm() : TSYS_DokladForm(nullptr, std::make_unique<TUCT_KVDPHZaznam>()) {
  setObjectName(QStringLiteral("UCT_KVDPHForm"));
  setWindowTitle(S("Kontrolný výkaz DPH"));
  ZaznamRiadkov.Zoznam(QStringLiteral("riadok"), QStringLiteral("R."), 40)
      .Zoznam(QStringLiteral("typ_riadku"), {}, 70)
      .Zoznam(QStringLiteral("subtyp_riadku"), {}, 40)
      .Zoznam(QStringLiteral("prv_doklad_refer"), {}, 90)
      .Zoznam(QStringLiteral("opr_doklad_refer"), {}, 90)
      .Zoznam(QStringLiteral("icdph"), {}, 100)
      .Zoznam(QStringLiteral("cislo_faktury"), {}, 100)
      .Zoznam(QStringLiteral("cislo_opr_faktury"), {}, 100)
      .Zoznam(QStringLiteral("datum"), {}, 80);
  // The amount columns share one width and are listed in the order in which they appear in the
  // grid.
  for (const char* s : {"zaklad", "zaklad_znizena", "rozdiel_zaklad", "dan", "dan_znizena", "rozdiel_dan", "odp_dan",
                        "rozdiel_odp_dan", "celkom"})
    ZaznamRiadkov.Zoznam(QString::fromLatin1(s), {}, 90);
  ZaznamRiadkov.Zoznam(QStringLiteral("sadzba"), {}, 60)
      .Zoznam(QStringLiteral("kod_opravy"), {}, 90)
      .Zoznam(QStringLiteral("kod_clo_refer"), {}, 90)
      .Zoznam(QStringLiteral("kod_druh_refer"), {}, 90)
      .Zoznam(QStringLiteral("mnozstvo"), {}, 80)
      .Zoznam(QStringLiteral("mnozstvo_rozdiel"), {}, 80)
      .Zoznam(QStringLiteral("mj"), {}, 50)
      .Zoznam(QStringLiteral("nevymahatelna_pohladavka"), {}, 60);

  const auto& styl = [](TSYS_ComboBoxStyle::TKind n) -> const TSYS_ComboColumn& { return TSYS_ComboBoxStyle::Column(n); };
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row(S("Číslo výkazu:"), Edit("refer").Dlzka(30).Do(DBRefer), S("Druh výkazu:"),
           Combo("druh_vykazu", styl(TSYS_ComboBoxStyle::DruhVykazuKVDPH)))
      .Row("Popis:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Mesiac:", Combo("obdobie_mesiac", styl(TSYS_ComboBoxStyle::Mesiac)).Prazdna(), S("Štvrťrok:"),
           Combo("obdobie_stvrtrok", styl(TSYS_ComboBoxStyle::Stvrtrok)).Prazdna(), "Rok:", Edit("obdobie_rok"))
      .Row("( mesiace od:", Edit("mesiac_od"), "do:", Edit("mesiac_do"), ")")
      .Row("DPH:", Lookup("podklady_dph_refer"), Lookup("podklady_dph_nazov"))
      .Row(S("Dátum vytv. výkazu:"), Date("datum_vytvorenia").ReadOnly(), S("Dátum posl. zmeny:"),
           Date("datum_zmeny").ReadOnly());
  // The pages have to exist before the handler below is set, as it ends in FRezimPolozka, which
  // uses the label, the stack and tsPrazdny.
  BuildPages(ScrollBoxR->widget());

  // The section's page follows a changed section, correction code or subtype.
  Polozka.OnDataChange = [this, fPred = Polozka.OnDataChange](TSYS_DataSet& ds, TSYS_Field* pField) {
    // fPred was captured before the assignment and holds the handler set earlier. Without this
    // call that handler would no longer run.
    if (fPred)
      fPred(ds, pField);
    // pField is null when the notice does not concern a single field; the page is then left alone.
    if (pField && Sekciou(*pField))
      DBTyp_riadkuPropertiesChange();
  };
  FormCreate();
  resize(900, 720);
}

// The section combo and the description above the pages, one page per section
// with the columns it reports, and the empty page of a line without a section.
void TUCT_KVDPHForm::BuildPages(QWidget* pEditors) {
  // The parent must already have a box layout: the label and the stack are added to it below the
  // row with the section combo.
  auto* pBox = qobject_cast<QBoxLayout*>(pEditors->layout());
  TSYS_FormLayout(pEditors, Polozka, &ZaznamRiadkov)
      .Row("Typ riadku:", Combo("typ_riadku", TUCT_KVDPHZaznam::TypyRiadku()).Prazdna().Do(DBTyp_riadku));
  lblPopisRiadku = new QLabel(pEditors);
  lblPopisRiadku->setObjectName(QStringLiteral("lblPopisRiadku"));
  lblPopisRiadku->setWordWrap(true);
  QFont font = lblPopisRiadku->font();
  font.setBold(true);
  lblPopisRiadku->setFont(font);
  pBox->addWidget(lblPopisRiadku);
  PolozkaPageControl = new QStackedWidget(pEditors);
  PolozkaPageControl->setObjectName(QStringLiteral("PolozkaPageControl"));
  pBox->addWidget(PolozkaPageControl);

  // Creates an empty page, and its name is the key by which FRezimPolozka finds it. The
  // QVBoxLayout installs itself on the page, so its pointer need not be kept.
  const auto strana = [this](const QString& sNazov) {
    auto* p = new QWidget(PolozkaPageControl);
    p->setObjectName(sNazov);
    new QVBoxLayout(p);
    PolozkaPageControl->addWidget(p);
    return p;
  };
  // A widget can sit on one page only, so each page calls this for a combo of its own, all of them
  // bound to the same field.
  const auto oprava = [] { return Combo("kod_opravy", TUCT_KVDPHZaznam::KodyOpravy()).Prazdna(); };
  // Adds the suffix of the displayed code: "kod_clo_a2" becomes the field kod_clo_a2_refer.
  const auto doklad = [](const QString& sAlias) { return Lookup(sAlias + QStringLiteral("_refer")); };
  // The common top of the pages that report a single invoice. For "A1" the page is tsA1 and the
  // document lookup is prv_doklad_a1_refer. The page is returned with its layout so that the
  // caller can append the section's own rows.
  const auto stranaDokladu = [&](const char* sSekcia, const char* sOdberatel) {
    const QString sA = QString::fromLatin1(sSekcia).toLower();
    QWidget* p = strana(QStringLiteral("ts") + QString::fromLatin1(sSekcia));
    TSYS_FormLayout l(p, Polozka, &ZaznamRiadkov);
    l.Row(S("Prvotný doklad:"), doklad(QStringLiteral("prv_doklad_") + sA), S(sOdberatel), Edit("icdph").Dlzka(50))
        .Row(S("Por. číslo fakt.:"), Edit("cislo_faktury").Dlzka(50), S("Dátum:"), Date("datum"));
    return std::pair{p, l};
  };
  {
    // KeepToTop comes after the last row, here and on the pages below, so that the rows stay
    // together at the top of the page.
    auto [p, l] = stranaDokladu("A1", "IČ DPH odberateľa:");
    l.Row(S("Základ dane:"), Calc("zaklad"), "Suma dane:", Calc("dan"), "Sadzba dane:", Calc("sadzba"))
        .Row(S("Kód opravy:"), oprava());
    TSYS_FormLayout::KeepToTop(p);
  }
  {
    // A2 reports goods: quantity, unit, customs code and kind of goods take the place of the tax
    // amount and the rate.
    auto [p, l] = stranaDokladu("A2", "IČ DPH odberateľa:");
    l.Row(S("Základ dane:"), Calc("zaklad"), S("Množstvo:"), Calc("mnozstvo"), "MJ:", Edit("mj").Dlzka(10))
        .Row(S("Colný sadzobník:"), doklad(QStringLiteral("kod_clo_a2")), "Druh tovaru:",
             doklad(QStringLiteral("kod_druh_a2")))
        .Row(S("Kód opravy:"), oprava());
    TSYS_FormLayout::KeepToTop(p);
  }
  // B1 and B2 have the same fields and differ in the page name and the document lookup; both add
  // the deducted tax.
  for (const char* sSekcia : {"B1", "B2"}) {
    auto [p, l] = stranaDokladu(sSekcia, "IČ DPH dodávateľa:");
    l.Row(S("Základ dane:"), Calc("zaklad"), "Suma dane:", Calc("dan"), "Sadzba dane:", Calc("sadzba"))
        .Row(S("Výška odp. dane:"), Calc("odp_dan"), S("Kód opravy:"), oprava());
    TSYS_FormLayout::KeepToTop(p);
  }
  {
    // B3 holds totals, so it has no document lookup, invoice number or date and does not use
    // stranaDokladu; its subtype is chosen here instead.
    QWidget* p = strana(QStringLiteral("tsB3"));
    TSYS_FormLayout(p, Polozka, &ZaznamRiadkov)
        .Row("Typ B3:", Combo("subtyp_riadku", TUCT_KVDPHZaznam::SubtypyB3()).Prazdna(), S("IČ DPH dodávateľa:"),
             Edit("icdph").Dlzka(50))
        .Row(S("Celková suma základov:"), Calc("zaklad"), S("Celková suma dane:"), Calc("dan"))
        .Row(S("Celková suma odp. dane:"), Calc("odp_dan"), S("Kód opravy:"), oprava());
    TSYS_FormLayout::KeepToTop(p);
  }
  // The common top of the correction pages, which name two documents: for "C1" the lookups are
  // opr_doklad_c1_refer for the correcting one and prv_doklad_c1_refer for the original. The
  // amounts are bound to the rozdiel fields, not to zaklad and dan.
  const auto stranaOpravy = [&](const char* sSekcia, const char* sPartner) {
    const QString sA = QString::fromLatin1(sSekcia).toLower();
    QWidget* p = strana(QStringLiteral("ts") + QString::fromLatin1(sSekcia));
    TSYS_FormLayout l(p, Polozka, &ZaznamRiadkov);
    l.Row(S("Opravný doklad:"), doklad(QStringLiteral("opr_doklad_") + sA), S(sPartner), Edit("icdph").Dlzka(50))
        .Row(S("Por. číslo opr. fakt.:"), Edit("cislo_opr_faktury").Dlzka(50), S("Pôvodný doklad:"),
             doklad(QStringLiteral("prv_doklad_") + sA), S("Por. číslo pôv. fakt.:"), Edit("cislo_faktury").Dlzka(50))
        .Row(S("Rozdiel základu:"), Calc("rozdiel_zaklad"), "Rozdiel dane:", Calc("rozdiel_dan"), "Sadzba:",
             Calc("sadzba"));
    return std::pair{p, l};
  };
  {
    // The quantity here is mnozstvo_rozdiel, a difference like the amounts above it, while page A2
    // edits mnozstvo.
    auto [p, l] = stranaOpravy("C1", "IČ DPH odberateľa:");
    l.Row(S("Colný sadzobník:"), doklad(QStringLiteral("kod_clo_c1")), "Druh tovaru:",
          doklad(QStringLiteral("kod_druh_c1")), S("Množstvo:"), Calc("mnozstvo_rozdiel"), "MJ:", Edit("mj").Dlzka(10))
        .Row(S("Kód opravy:"), oprava(), "", Check("nevymahatelna_pohladavka", S("Nevym. poh.")));
    TSYS_FormLayout::KeepToTop(p);
  }
  {
    auto [p, l] = stranaOpravy("C2", "IČ DPH dodávateľa:");
    l.Row(S("Rozdiel odp. dane:"), Calc("rozdiel_odp_dan"), S("Kód opravy:"), oprava(), "",
          Check("nevymahatelna_pohladavka", S("Nevym. poh.")));
    TSYS_FormLayout::KeepToTop(p);
  }
  // D1 and D2 share the totals at the basic and the reduced rate; D1 alone starts with the
  // turnover of the cash registers.
  for (const bool bD1 : {true, false}) {
    QWidget* p = strana(bD1 ? QStringLiteral("tsD1") : QStringLiteral("tsD2"));
    TSYS_FormLayout l(p, Polozka, &ZaznamRiadkov);
    if (bD1)
      l.Row(S("Suma obratov evidovaných všetkými ERP:"), Calc("celkom"));
    l.Row(S("Suma základov - zákl. sadzba:"), Calc("zaklad"), S("Suma dane - zákl. sadzba:"), Calc("dan"))
        .Row(S("Suma základov - zníž. sadzba:"), Calc("zaklad_znizena"), S("Suma dane - zníž. sadzba:"),
             Calc("dan_znizena"))
        .Row(S("Kód opravy:"), oprava());
    TSYS_FormLayout::KeepToTop(p);
  }
  // A stacked widget shows the first page added to it, which is A1, until told otherwise; the
  // empty page is therefore made current explicitly.
  tsPrazdny = strana(QStringLiteral("tsPrazdny"));
  PolozkaPageControl->setCurrentWidget(tsPrazdny);
}

void TUCT_KVDPHForm::VFocus() { VSetFocus(DBRefer); }

void TUCT_KVDPHForm::VFocusPolozka() { VSetFocus(DBTyp_riadku); }

// The mode passed in is not used; the page depends on the line alone. The stored code is trimmed
// and put in upper case, so "b3 " leads to page tsB3. The description is cleared first and set
// again only when a page was found, so the empty page never keeps the text of the previous line.
bool TUCT_KVDPHForm::FRezimPolozka(const QString&) {
  lblPopisRiadku->clear();
  // With the lines closed or empty there is no current line to read, and the empty code leads to
  // the empty page.
  const QString sTyp = Polozka.Active() && !Polozka.IsEmpty()
                           ? Polozka.FieldByName(QStringLiteral("typ_riadku")).AsString().trimmed().toUpper()
                           : QString();
  QWidget* pStrana = TUCT_KVDPHZaznam::Sekcie().contains(sTyp)
                         ? PolozkaPageControl->findChild<QWidget*>(QStringLiteral("ts") + sTyp)
                         : nullptr;
  if (pStrana)
    lblPopisRiadku->setText(TUCT_KVDPHZaznam::PopisSekcie(sTyp));
  PolozkaPageControl->setCurrentWidget(pStrana ? pStrana : tsPrazdny);
  return true;
}

// It is the header's state that counts, not the line's; while the header is not being edited, a
// changed field leaves the page as it is.
void TUCT_KVDPHForm::DBTyp_riadkuPropertiesChange() {
  if (Hlavicka.Editing())
    FRezimPolozka(RezimPolozky());
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_KVDPHForm);
