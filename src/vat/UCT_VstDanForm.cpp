#include "vat/UCT_VstDanForm.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"
#include "vat/UCT_DanovyDokladUctovanie.h"

#include <QAction>
#include <QMenu>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>

using namespace SYS_Layout;

namespace {

const TDanovyDruh druhVstup{"UCT_VstDanForm", "Vstupné daňové doklady", "U", "-", "VST", true};

const QString sDatumPovinny = QStringLiteral("Dátum je povinný údaj !");

} // namespace

TSYS_ZaznamPopis TUCT_VstDanForm::PopisRiadkov() {
  return TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.danove_doklady_polozka"))
      .Stlpce({QStringLiteral("text_r"), QStringLiteral("odsek"), QStringLiteral("suma_r"), QStringLiteral("suma_r_cm"),
               QStringLiteral("dph"), QStringLiteral("dph_cm")})
      .Odkaz(QStringLiteral("sadzba"))
      .Odkaz(QStringLiteral("kontacia"));
}

TUCT_VstDanForm::TUCT_VstDanForm() : TUCT_VstDanForm(druhVstup) {}

TSYS_ZaznamPopis TUCT_VstDanForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.danove_doklady_hlavicka"))
      .Stlpec(QStringLiteral("typ"))
      .Stlpec(QStringLiteral("stav"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu))
      .Stlpec(QStringLiteral("parznak"))
      .Stlpec(QStringLiteral("datum"))
      .Format(QStringLiteral("dd.mm.yyyy"))
      .Stlpec(QStringLiteral("suma"))
      .Suma()
      .Stlpce({QStringLiteral("kurz"), QStringLiteral("pocet_meny"), QStringLiteral("datum_kurzu")})
      .Odkaz(QStringLiteral("partner"))
      .Odkaz(QStringLiteral("suv_doklad"))
      .Odkaz(QStringLiteral("mena"));
}

TUCT_VstDanForm::TUCT_VstDanForm(const TDanovyDruh& d) : druh(d) {
  setObjectName(QString::fromLatin1(druh.sObjekt));
  setWindowTitle(QString::fromUtf8(druh.sNazov));
  ZaznamHlavicky = Popis();
  ZaznamRiadkov = PopisRiadkov();
  Polozka.AfterOpen = [](TSYS_DataSet& ds) {
    for (const char* s : {"suma_r", "dph"})
      ds.FieldByName(QString::fromLatin1(s)).DisplayFormat = QStringLiteral(",0.00");
  };

  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Doklad:", Edit("refer").Dlzka(30).Do(DBRefer), "Dátum:", Date("datum").Do(DBDatum), "Stav:",
           Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly())
      .Row("Text:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Partner:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov))
      .Row("Párovací znak:", Edit("parznak").Dlzka(10).Do(DBParznak), "Súvisiaci doklad:",
           Edit("suv_doklad_refer").ReadOnly(), "Suma DPH:", Calc("suma").ReadOnly());
  TSYS_FormLayout riadok(ScrollBoxR->widget(), Polozka);
  riadok.Row("Text riadku:", Edit("text_r").Dlzka(100).Do(DBText_r))
      .Row("Kód DPH:", Lookup("sadzba_refer").Do(DBSadzba_refer), Lookup("sadzba_nazov"));
  if (druh.bOdsek)
    riadok.Row("Kód podľa §20:", Edit("odsek").Dlzka(1).Do(DBOdsek));
  riadok.Row("Základ DPH:", Calc("suma_r").Do(DBSuma_r), "DPH:", Calc("dph").ReadOnly())
      .Row("Kontácia:", Lookup("kontacia_refer"), Lookup("kontacia_nazov"));

  if (DBOdsek) {
    // The deduction codes under §20, picked from the menu of the edit's button
    // (or its context menu).
    PopupOds = new QMenu(this);
    PopupOds->setObjectName(QStringLiteral("PopupOds"));
    const char* aKody[][2] = {{"1", "&1 - plný odpočet DPH"},
                              {"2", "&2 - bez odpočtu DPH"},
                              {"3", "&3 - odpočet DPH koeficientom"}};
    for (const auto& k : aKody) {
      QAction* p = PopupOds->addAction(QString::fromUtf8(k[1]));
      p->setObjectName(QStringLiteral("mniOds") + QLatin1String(k[0]));
      connect(p, &QAction::triggered, this, [this, p] { mniOds1Click(p); });
    }
    // The edit's own button at its right edge opens the menu.
    QAction* pTlacidlo = DBOdsek->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    pTlacidlo->setObjectName(QStringLiteral("btnOdsek"));
    pTlacidlo->setToolTip(QStringLiteral("Kód podľa §20"));
    connect(pTlacidlo, &QAction::triggered, this, &TUCT_VstDanForm::DBOdsekButtonClick);
    DBOdsek->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBOdsek, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupOds->popup(DBOdsek->mapToGlobal(p)); });
  }

  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("R."), 40);
  RDevGrid->AddColumn(QStringLiteral("text_r"), QStringLiteral("Text riadku"), 220);
  RDevGrid->AddColumn(QStringLiteral("sadzba_refer"), QStringLiteral("Kód DPH"), 70);
  if (druh.bOdsek)
    RDevGrid->AddColumn(QStringLiteral("odsek"), QStringLiteral("§20"), 40);
  RDevGrid->AddColumn(QStringLiteral("suma_r"), QStringLiteral("Základ DPH"), 100);
  RDevGrid->AddColumn(QStringLiteral("kontacia_refer"), QStringLiteral("Kontácia"), 80);
  RDevGrid->AddColumn(QStringLiteral("dph"), QStringLiteral("DPH"), 90);
  FormCreate();
}

void TUCT_VstDanForm::DBOdsekButtonClick() {
  PopupOds->popup(DBOdsek->mapToGlobal(QPoint(DBOdsek->width() - 10, DBOdsek->height() - 10)));
}

// The code is written as if typed: a browsed line goes into edit first, through the
// form's own guards (a posted document keeps its lines), and the edit keeps the focus.
void TUCT_VstDanForm::mniOds1Click(const QAction* pPolozka) {
  if (!DBOdsek->Link().BeginChange())
    return;
  DBOdsek->setText(pPolozka->text().mid(1, 1)); // the caption after its accelerator mark
  DBOdsek->Link().Commit();
  DBOdsek->setFocus(Qt::OtherFocusReason);
}

QDate TUCT_VstDanForm::Datum() const { return Hlavicka.FieldByName(QStringLiteral("datum")).AsDate(); }

// The codes offered are those of the document's side valid on its date; the
// templates offered are the ordinary ones.
bool TUCT_VstDanForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladUctForm::BeforeCiselnik(sField))
    return false;
  if (sField.compare(QLatin1String("sadzba"), Qt::CaseInsensitive) == 0)
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kody_dph_hlavicka k WHERE "
                                     "k.cislo_subjektu = subjekty.cislo_subjektu AND k.strana = :dan_strana AND EXISTS "
                                     "(SELECT 1 FROM ksz.kody_dph_polozka p WHERE p.cislo_subjektu = k.cislo_subjektu AND ") +
                          PlatnyRiadokKoduDPH(QStringLiteral("p"), QStringLiteral("dan_datum")) + QStringLiteral("))"),
                      {{QStringLiteral("dan_strana"), QString::fromLatin1(druh.sStrana)},
                       {QStringLiteral("dan_datum"), Datum()}});
  else if (sField.compare(QLatin1String("kontacia"), Qt::CaseInsensitive) == 0)
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kontacia_hlavicka k WHERE "
                                     "k.cislo_subjektu = subjekty.cislo_subjektu AND coalesce(k.specialna, 'N') = 'N')"));
  return true;
}

// A code picked for a line without a deduction code proposes full deduction; a year
// whose last VAT period is closed takes no new VAT, so the code goes again (the
// check has said why).
void TUCT_VstDanForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladUctForm::AfterCiselnik(sField, nCS);
  if (nCS < 1 || sField.compare(QLatin1String("sadzba"), Qt::CaseInsensitive) != 0)
    return;
  TSYS_Field& odsek = Polozka.FieldByName(QStringLiteral("odsek"));
  if (druh.bOdsek && odsek.AsString().trimmed().isEmpty())
    odsek.SetAsString(QStringLiteral("1"));
  if (KontrolaRokaDPH(Datum(), false))
    return;
  for (const char* s : {"sadzba", "sadzba_refer", "sadzba_nazov"})
    Polozka.FieldByName(QString::fromLatin1(s)).Clear();
}

bool TUCT_VstDanForm::FAfterReset() {
  if (!TSYS_DokladUctForm::FAfterReset())
    return false;
  const auto pole = [this](const char* s) -> TSYS_Field& { return Hlavicka.FieldByName(QString::fromLatin1(s)); };
  NastavHlavnuMenu();
  pole("datum_kurzu").SetAsDate(SYS_Global->GetCurDate());
  pole("datum").SetAsDate(SYS_Global->GetCurDate());
  pole("suma").SetAsCurrency(Currency());
  pole("typ").SetAsString(QString::fromLatin1(druh.sTyp));
  return true;
}

// Partner, pairing symbol and date stay as they are once the document's VAT period
// is closed or it is posted. Only the editors are concerned: a form used from code
// asks nothing (its first show runs the mode again).
bool TUCT_VstDanForm::FRezim(const QString& sRezim) {
  if (!TSYS_DokladUctForm::FRezim(sRezim))
    return false;
  if (!bVizualny)
    return true;
  const bool bPovolit =
      sRezim == QLatin1String("I") ||
      (Hlavicka.FieldByName(QStringLiteral("stav")).AsString() != QLatin1String("R") &&
       !JePoUzavierkeDPH(Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger()));
  for (TSYS_ButtonEdit* p : {DBPartner_refer, DBPartner_nazov})
    bPovolit ? EnableCiselnik(p) : DisableCiselnik(p);
  for (TSYS_DataEditor* p : {static_cast<TSYS_DataEditor*>(DBParznak), static_cast<TSYS_DataEditor*>(DBDatum)})
    p->Link().SetReadOnly(!bPovolit);
  return true;
}

bool TUCT_VstDanForm::FCanEdit(bool bPolozka) {
  return TSYS_DokladUctForm::FCanEdit(bPolozka) && StrazRozuctovaneho(bPolozka);
}

bool TUCT_VstDanForm::FKontrola() {
  if (!TSYS_DokladUctForm::FKontrola())
    return false;
  if (Hlavicka.FieldByName(QStringLiteral("datum")).IsNull())
    return Odmietni(sDatumPovinny, DBDatum);
  if (Hlavicka.FieldByName(QStringLiteral("nazov")).AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Text je povinný údaj !"), DBNazov);
  return true;
}

// The line just saved is in the records already; all of them move to the date.
bool TUCT_VstDanForm::FBeforeUpdate() {
  return TSYS_DokladUctForm::FBeforeUpdate() && PrepocetSumy() && UpdateObdobieDPH(nCislo_subjektu, Datum());
}

bool TUCT_VstDanForm::FBeforeResetPolozka() {
  if (!TSYS_DokladUctForm::FBeforeResetPolozka())
    return false;
  if (Hlavicka.FieldByName(QStringLiteral("datum")).IsNull())
    return Odmietni(sDatumPovinny, DBDatum);
  if (bVizualny && JeMimoRoka(Datum()))
    return Odmietni(QStringLiteral("Dátum je mimo účtovného roka !"), DBDatum);
  return true;
}

bool TUCT_VstDanForm::FAfterResetPolozka() {
  if (!TSYS_DokladUctForm::FAfterResetPolozka())
    return false;
  Hlavicka.FieldByName(QStringLiteral("datum_kurzu")).SetAsDate(Datum());
  Polozka.FieldByName(QStringLiteral("text_r")).SetAsString(Hlavicka.FieldByName(QStringLiteral("nazov")).AsString());
  return true;
}

bool TUCT_VstDanForm::FKontrolaPolozka() {
  if (!TSYS_DokladUctForm::FKontrolaPolozka())
    return false;
  if (Polozka.FieldByName(QStringLiteral("text_r")).AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Text riadku je povinný údaj !"), DBText_r);
  if (Polozka.FieldByName(QStringLiteral("sadzba")).AsInteger() <= 0)
    return Odmietni(QStringLiteral("Kód DPH je povinný údaj !"), DBSadzba_refer);
  if (druh.bOdsek && !JePlatnyKod20(Polozka.FieldByName(QStringLiteral("odsek")).AsString()))
    return Odmietni(QStringLiteral("Neplatný kód podľa §20 !"), DBOdsek);
  if (Polozka.FieldByName(QStringLiteral("suma_r")).AsCurrency() == Currency())
    return Odmietni(QStringLiteral("Suma riadku je povinný údaj !"), DBSuma_r);
  // The check has shown its own warning.
  if (bVizualny && !KontrolaObdobiaDPH(Datum(), QString::fromLatin1(druh.sStrana))) {
    VSetFocus(DBText_r);
    return false;
  }
  return true;
}

// A line whose VAT record lies in a closed VAT period would disagree with it once
// saved, headless or not: such a line is not changed.
bool TUCT_VstDanForm::FBeforeUpdatePolozka() {
  if (!TSYS_DokladUctForm::FBeforeUpdatePolozka())
    return false;
  if (JePoUzavierkeDPH(nCislo_subjektu)) {
    SYS_Error->SetFail(QStringLiteral("Doklad je po uzávierke DPH, oprava riadkov nie je povolená !"));
    return false;
  }
  const QDate dDatum = Datum();
  if (!GetObdobieDPH(sAktMes, sAktRok, bOpravne, dDatum))
    return false;
  const QString sOdsek = druh.bOdsek ? Polozka.FieldByName(QStringLiteral("odsek")).AsString() : QString();
  return SaveSumaDPH({.sZnamienko = QString::fromLatin1(druh.sZnamienko), .sOdsek = sOdsek, .dDatumDPH = dDatum,
                      .dDatumKurzu = dDatum, .sAktMesiac = sAktMes, .sAktRokDPH = sAktRok, .bOpravneObd = bOpravne});
}

bool TUCT_VstDanForm::FBeforeDeletePolozkaInTrans() {
  return TSYS_DokladUctForm::FBeforeDeletePolozkaInTrans() &&
         DeleteSumaDPH(nCislo_subjektu, Polozka.FieldByName(QStringLiteral("riadok")).AsInteger());
}

bool TUCT_VstDanForm::FAfterDeletePolozka() { return TSYS_DokladUctForm::FAfterDeletePolozka() && PrepocetSumy(); }

bool TUCT_VstDanForm::PrepocetSumy() {
  try {
    const QVariant v = SYS_ConnectionForm->SQLConnect.Value(
        QStringLiteral("SELECT coalesce(sum(dph), 0) FROM ksz.suma_dph WHERE prv_doklad = :doklad"),
        {{QStringLiteral("doklad"), nCislo_subjektu}});
    Hlavicka.FieldByName(QStringLiteral("suma")).SetAsCurrency(v.value<Currency>());
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri prepočte stavu dokladu !"), ExceptionText(std::current_exception())));
    return false;
  }
}

void TUCT_VstDanForm::VFocus() { VSetFocus(DBRefer); }
void TUCT_VstDanForm::VFocusPolozka() { VSetFocus(DBText_r); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_VstDanForm);
KOLMAR_REGISTER_POSTING_RULE(39, &TUCT_VstDanForm::Popis, &TUCT_VstDanForm::PopisRiadkov, &UctujVstupnyDanovyDoklad);
