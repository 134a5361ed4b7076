/*
 * Edits a tax document that is bound to one advance and holds one line. Picking the advance leads
 * from AfterCiselnik to NacitajZalohu, which copies partner, dates, currency, rate and amounts
 * into the header, and a new line copies its amounts from there. Saving the line settles the VAT
 * date and period, passes them to SaveSumaDPH and, for a new line, ties the advance to the
 * document. PrepocetSumy then brings the header's base and VAT up to date. These steps share
 * dDatumDPH as a cache: an invalid date means that it must be determined again.
 */
#include "money/UCT_PosPredForm.h"

#include "accounting/rules/UCT_VypocetDPH.h"
#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QLabel>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {

const QString sZalohaPovinna = QStringLiteral("Doklad zálohy je povinný údaj !");
// Shared by the header check and the check before a new line, so both refuse a missing issue date
// in the same words.
const QString sVyhotoveniePovinne = QStringLiteral("Dátum vyhotovenia je povinný údaj !");

// Names match without regard to case, so "SADZBA" and "sadzba" reach the same branch.
bool Je(const QString& sField, const char* sNazov) { return sField.compare(QLatin1String(sNazov), Qt::CaseInsensitive) == 0; }

} // namespace

// Odkaz declares a reference to another record. The layout relies on the companion fields that
// come with it, such as partner_refer and partner_nazov beside partner.
TSYS_ZaznamPopis TUCT_PosPredForm::Popis() {
  TSYS_ZaznamPopis popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.preddavky_hlavicka"));
  popis.Stlpce({QStringLiteral("typ"), QStringLiteral("stav"), QStringLiteral("p_icdph"), QStringLiteral("parznak"),
                QStringLiteral("spec_sym"), QStringLiteral("text_pred_memo"), QStringLiteral("text_za_memo"),
                QStringLiteral("datum_kurzu"), QStringLiteral("kurz"), QStringLiteral("pocet_meny"),
                QStringLiteral("d_dodania"), QStringLiteral("d_vyhotovenia"), QStringLiteral("d_evidencie"),
                QStringLiteral("zaklad"), QStringLiteral("dph"), QStringLiteral("zaklad_cm"), QStringLiteral("dph_cm"),
                QStringLiteral("suma"), QStringLiteral("suma_cm"), QStringLiteral("por_cislo_faktury"),
                QStringLiteral("kod_kv"), QStringLiteral("datum_kv"), QStringLiteral("dodatocne_kv"),
                QStringLiteral("por_cislo_pov_faktury"), QStringLiteral("externe_id")})
      .Odkaz(QStringLiteral("zaloha"))
      .Odkaz(QStringLiteral("partner"))
      .Odkaz(QStringLiteral("konst_sym"))
      .Odkaz(QStringLiteral("sposob_uhr"))
      .Odkaz(QStringLiteral("text_pred"))
      .Odkaz(QStringLiteral("text_za"))
      .Odkaz(QStringLiteral("mena"))
      .Odkaz(QStringLiteral("zal_faktura"))
      .Odkaz(QStringLiteral("povodna_faktura"))
      .Odkaz(QStringLiteral("dic"));
  // Base, VAT and gross are each kept twice: in the main currency and, with the suffix _cm, in the
  // document's currency.
  for (const char* s : {"zaklad", "dph", "zaklad_cm", "dph_cm", "suma", "suma_cm"})
    popis.Pole(QString::fromLatin1(s)).Suma();
  for (const char* s : {"d_dodania", "d_vyhotovenia", "d_evidencie", "datum_kv"})
    popis.Pole(QString::fromLatin1(s)).Format(QStringLiteral("dd.mm.yyyy"));
  return popis.Pole(QStringLiteral("kurz"))
      .Format(QStringLiteral(",0.0000"))
      .Pole(QStringLiteral("stav"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu))
      .Pole(QStringLiteral("dodatocne_kv"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV));
}

// The order matters at the end: NastavPopisyMeny writes to the two captions and switches line
// editors, so the layout must have created them first.
TUCT_PosPredForm::TUCT_PosPredForm() {
  setObjectName(QStringLiteral("UCT_PosPredForm"));
  setWindowTitle(QStringLiteral("Daňové doklady k poskytnutým zálohám"));
  ZaznamHlavicky = Popis();
  Riadky(QStringLiteral("ksz.preddavky_polozka"),
         {QStringLiteral("text_r"), QStringLiteral("merna_jednotka"), QStringLiteral("mnozstvo"),
          QStringLiteral("jedn_cena"), QStringLiteral("jedn_cena_cm"), QStringLiteral("suma_r"),
          QStringLiteral("suma_r_cm"), QStringLiteral("dph"), QStringLiteral("dph_cm")})
      .Odkaz(QStringLiteral("sadzba"))
      .Odkaz(QStringLiteral("kod_clo"))
      .Odkaz(QStringLiteral("kod_druh"));
  // Set on opening, when the fields can be looked up. Unit prices show four decimals, the same
  // four to which FBeforeUpdatePolozka rounds a derived price.
  Polozka.AfterOpen = [](TSYS_DataSet& ds) {
    for (const char* s : {"suma_r", "suma_r_cm", "dph", "dph_cm"})
      ds.FieldByName(QString::fromLatin1(s)).DisplayFormat = QStringLiteral(",0.00");
    for (const char* s : {"jedn_cena", "jedn_cena_cm"})
      ds.FieldByName(QString::fromLatin1(s)).DisplayFormat = QStringLiteral(",0.0000");
  };
  // A new recording date may put the document into another VAT period.
  Hlavicka.OnFieldChange = [this](TSYS_Field& f) {
    // Clearing is enough: the next UrciDatumDPH finds an invalid date and works it out from the
    // new value.
    if (Je(f.FieldName(), "d_evidencie"))
      dDatumDPH = QDate();
  };

  // Needed just to find the captions of the two totals; their "Suma:" texts are replaced by
  // currency codes in NastavPopisyMeny.
  TSYS_DBCalcEdit* pSuma = nullptr;
  TSYS_DBCalcEdit* pSumaCM = nullptr;
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Doklad:", Edit("refer").Dlzka(30).Do(DBRefer), "Stav:",
           Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly())
      .Row("Text do knihy:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Doklad zálohy:", Lookup("zaloha_refer").Do(DBZaloha_refer), "Zálohová faktúra:",
           Edit("zal_faktura_refer").ReadOnly())
      .Row("Dodávateľ:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov))
      .Row("IČ DPH:", Edit("p_icdph").ReadOnly(), "Evidencia DIČ:", Lookup("dic_refer"), "Konštantný symbol:",
           Lookup("konst_sym_refer"))
      .Row("Variabilný symbol:", Edit("parznak").ReadOnly(), "Por. číslo faktúry:",
           Edit("por_cislo_faktury").Dlzka(40), "Špecifický symbol:", Edit("spec_sym").Dlzka(20).Do(DBSpec_sym))
      .Row("Dátum dodania:", Date("d_dodania").Do(DBD_dodania), "Dátum vyhotovenia:",
           Date("d_vyhotovenia").Do(DBD_vyhotovenia), "Dátum evidencie:", Date("d_evidencie").Do(DBD_evidencie))
      .Row("Mena:", Lookup("mena_refer").Do(DBMena_refer), "Dátum kurzu:", Date("datum_kurzu").Do(DBDatum_kurzu),
           "Kurz:", Calc("kurz").Do(DBKurz), "Počet:", Calc("pocet_meny").Do(DBPocet_meny))
      .Row("Suma:", Calc("suma").ReadOnly().Do(pSuma), "Základ DPH:", Calc("zaklad").ReadOnly(), "DPH:",
           Calc("dph").ReadOnly())
      .Row("Suma:", Calc("suma_cm").ReadOnly().Do(pSumaCM), "Základ DPH v mene:", Calc("zaklad_cm").ReadOnly(),
           "DPH v mene:", Calc("dph_cm").ReadOnly())
      .Row("Kód KV DPH:", Edit("kod_kv").Dlzka(2), "Dátum KV DPH:", Date("datum_kv"), "Dodatočné KV DPH:",
           Combo("dodatocne_kv", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV)))
      .Row("Pôvodná faktúra:", Lookup("povodna_faktura_refer"), "Por. číslo pôv. faktúry:",
           Edit("por_cislo_pov_faktury").Dlzka(40));
  lblTM = TSYS_FormLayout::Stitok(pSuma);
  lblCM = TSYS_FormLayout::Stitok(pSumaCM);
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Text riadku:", Edit("text_r").Dlzka(100).Do(DBText_r))
      .Row("Kód DPH:", Lookup("sadzba_refer").Do(DBSadzba_refer), Lookup("sadzba_nazov"))
      // Of each pair of unit-price and amount edits only the one of the document's currency shows.
      .Row("Množstvo:", Calc("mnozstvo"), "MJ:", Edit("merna_jednotka").Dlzka(10), "Jedn. cena:",
           Calc("jedn_cena").Do(DBJedn_cena), "Jedn. cena:", Calc("jedn_cena_cm").Do(DBJedn_cena_cm),
           "Suma riadku:", Calc("suma_r").Do(DBSuma_r), "Suma riadku:", Calc("suma_r_cm").Do(DBSuma_r_cm), "DPH:",
           Calc("dph").ReadOnly());

  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("R."), 40);
  RDevGrid->AddColumn(QStringLiteral("text_r"), QStringLiteral("Text riadku"), 220);
  RDevGrid->AddColumn(QStringLiteral("sadzba_refer"), QStringLiteral("Kód DPH"), 70);
  RDevGrid->AddColumn(QStringLiteral("suma_r"), QStringLiteral("Suma riadku"), 100);
  RDevGrid->AddColumn(QStringLiteral("suma_r_cm"), QStringLiteral("Suma riadku v mene"), 100);
  RDevGrid->AddColumn(QStringLiteral("dph"), QStringLiteral("DPH"), 90);
  FormCreate();
  NastavPopisyMeny(SYS_Global->GetHlavnaMena());
}

// Compares by code while AfterCiselnik compares by id, so mena_refer must be filled before this is
// asked.
bool TUCT_PosPredForm::JeHlavnaMena() const {
  return Hlavicka.FieldByName(QStringLiteral("mena_refer")).AsString() == SYS_Global->GetHlavnaMena();
}

// Takes the currency as an argument, so it also works before a document is loaded, as in the
// constructor. If EUR is the main currency, a USD document gets the captions "EUR:" and "USD:".
void TUCT_PosPredForm::NastavPopisyMeny(const QString& sMena) {
  const QString sHlavna = SYS_Global->GetHlavnaMena();
  lblTM->setText(sHlavna + QLatin1Char(':'));
  lblCM->setText(sMena + QLatin1Char(':'));
  NastavStlpceMeny(sMena, DBJedn_cena, DBJedn_cena_cm, DBSuma_r, DBSuma_r_cm);
}

// Narrows a picker before it opens. The conditions are appended to its query, hence the leading
// AND, and refer to its subjekty row.
bool TUCT_PosPredForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladUctForm::BeforeCiselnik(sField))
    return false;
  if (Je(sField, "zaloha")) {
    SetPredchadzajuce();
    // An advance qualifies with type U, nothing drawn and no tax document; coalesce lets NULL
    // count as zero. Its state can change after the pick, so ZalohaVolna tests it again on saving.
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.zalohy z WHERE z.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND z.typ = 'U' AND coalesce(z.suma_cerp, 0) = 0 "
                                     "AND coalesce(z.dan_doklad, 0) = 0)"));
  } else if (Je(sField, "dic")) {
    // The list depends on the partner in the header, which comes from the advance.
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.evidencia_dic e WHERE e.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND e.typ = 'P' AND e.partner = :dic_partner)"),
                      {{QStringLiteral("dic_partner"), Hlavicka.FieldByName(QStringLiteral("partner")).AsInteger()}});
  } else if (Je(sField, "sadzba")) {
    // A code must belong to side VST and also have a row valid on the supply date. The name
    // sadzba_datum is both built into the condition and bound below, so the two must stay equal.
    AddFilterCiselnik(
        QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kody_dph_hlavicka k WHERE k.cislo_subjektu = "
                       "subjekty.cislo_subjektu AND k.strana = 'VST') AND EXISTS (SELECT 1 FROM ksz.kody_dph_polozka p "
                       "WHERE p.cislo_subjektu = subjekty.cislo_subjektu AND ") +
            PlatnyRiadokKoduDPH(QStringLiteral("p"), QStringLiteral("sadzba_datum")) + QStringLiteral(")"),
        {{QStringLiteral("sadzba_datum"), Hlavicka.FieldByName(QStringLiteral("d_dodania")).AsDate()}});
  }
  return true;
}

// Follows up a pick. An nCS of zero or less gets no further than the base class, so the header and
// line keep their values here.
void TUCT_PosPredForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladUctForm::AfterCiselnik(sField, nCS);
  if (Je(sField, "zaloha") && nCS > 0) {
    NacitajZalohu(nCS);
  } else if (Je(sField, "sadzba") && nCS > 0) {
    // The year check needs the VAT date, so that is settled first. A refused code is cleared
    // together with its reference and name, or the line would still show a code it no longer has.
    UrciDatumDPH();
    // A year whose last VAT period is closed takes no new VAT: the code goes again.
    if (!KontrolaRokaDPH(dDatumDPH, false))
      for (const char* s : {"sadzba", "sadzba_refer", "sadzba_nazov"})
        Polozka.FieldByName(QString::fromLatin1(s)).Clear();
  } else if (Je(sField, "povodna_faktura") && nCS > 0) {
    // The class of the picked invoice is looked up from its id, not assumed, because GetTriedaVarS
    // needs both.
    Hlavicka.FieldByName(QStringLiteral("por_cislo_pov_faktury"))
        .SetAsString(GetTriedaVarS(GetTriedaSubjektu(nCS), nCS, QStringLiteral("por_cislo_faktury")));
  } else if (Je(sField, "mena") && nCS > 0) {
    NastavPopisyMeny(GetReferSubjektu(nCS));
    const auto pole = [this](const char* s) -> TSYS_Field& { return Hlavicka.FieldByName(QString::fromLatin1(s)); };
    // The main currency converts to itself, so its rate is 1 for 1 unit as of the issue date. For
    // another currency the previous rate would be wrong, so the three fields are emptied, and
    // FBeforeResetPolozka refuses a line until they are filled.
    if (nCS == SYS_Global->GetHlavnaMenaID()) {
      pole("datum_kurzu").SetAsDate(pole("d_vyhotovenia").AsDate());
      pole("kurz").SetAsCurrency(Currency(1));
      pole("pocet_meny").SetAsCurrency(Currency(1));
    } else {
      for (const char* s : {"datum_kurzu", "kurz", "pocet_meny"})
        pole(s).Clear();
    }
  }
}

// Everything runs in one try block, so an unknown id or a failed query ends as a message in
// SYS_Error and not as an exception in the picker. The reads go by column position, from 0 for
// partner to 11 for parovy, so a column inserted into the SELECT shifts those after it.
void TUCT_PosPredForm::NacitajZalohu(int nZaloha) {
  const auto pole = [this](const char* s) -> TSYS_Field& { return Hlavicka.FieldByName(QString::fromLatin1(s)); };
  try {
    // The LEFT JOINs keep the advance in the result even when its partner row or payment is
    // missing.
    const TSYS_Result z = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT z.partner, p.icdph, z.parznak, z.d_vystav, z.mena, z.datum_kurzu, z.kurz, z.pocet_meny, "
                       "z.suma, z.suma_cm, p.ks, u.parovy FROM ksz.zalohy z "
                       "LEFT JOIN ksz.obchodni_partneri p ON p.cislo_subjektu = z.partner "
                       "LEFT JOIN ksz.uhrady u ON u.prv_doklad = z.prv_doklad AND u.prv_riadok = z.prv_riadok "
                       "WHERE z.cislo_subjektu = :zaloha"),
        {{QStringLiteral("zaloha"), nZaloha}});
    if (z.RowCount() == 0)
      throw EKolmar(QStringLiteral("Záloha č. %1 neexistuje !").arg(nZaloha));
    SetOdkaz(Hlavicka, QStringLiteral("partner"), int(z.AsInteger(0, 0)));
    pole("p_icdph").SetAsString(z.AsString(0, 1));
    // The pairing symbol is used twice: as the document's variable symbol, which is read-only, and
    // as a starting value for the invoice number, which can still be edited.
    pole("parznak").SetAsString(z.AsString(0, 2));
    pole("por_cislo_faktury").SetAsString(z.AsString(0, 2));
    // One date of the advance fills both the supply and the control-statement date: 15 March there
    // gives 15 March in both. These are the two dates UrciDatumDPH tries first.
    pole("d_dodania").SetAsDate(z.AsDate(0, 3));
    pole("datum_kv").SetAsDate(z.AsDate(0, 3));
    SetOdkaz(Hlavicka, QStringLiteral("mena"), int(z.AsInteger(0, 4)));
    pole("datum_kurzu").SetAsDate(z.AsDate(0, 5));
    pole("kurz").SetAsCurrency(z.AsCurrency(0, 6));
    pole("pocet_meny").SetAsCurrency(z.AsCurrency(0, 7));
    pole("suma").SetAsCurrency(z.AsCurrency(0, 8));
    pole("suma_cm").SetAsCurrency(z.AsCurrency(0, 9));
    // The constant symbol and the advance invoice are optional; an id of 0 leaves the reference as
    // it was.
    if (z.AsInteger(0, 10) > 0)
      SetOdkaz(Hlavicka, QStringLiteral("konst_sym"), int(z.AsInteger(0, 10)));
    if (z.AsInteger(0, 11) > 0)
      SetOdkaz(Hlavicka, QStringLiteral("zal_faktura"), int(z.AsInteger(0, 11)));
    // Reads mena_refer, so it must come after the currency reference has been set above.
    NastavPopisyMeny(pole("mena_refer").AsString());
    // The supply and control-statement dates have just changed, and the field handler watches
    // d_evidencie alone, so a date settled earlier has to be dropped here.
    dDatumDPH = QDate();
    // The copied amounts belong to this currency and rate, so these are closed together with the
    // pick itself. FAfterReset and FRezim open them again for a new document.
    DisableCiselnik(DBMena_refer);
    DisableCiselnik(DBZaloha_refer);
    for (QWidget* p : {static_cast<QWidget*>(DBDatum_kurzu), static_cast<QWidget*>(DBKurz),
                       static_cast<QWidget*>(DBPocet_meny)})
      p->setEnabled(false);
    VSetFocus(DBSpec_sym);
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri načítaní dokladu zálohy !"), ExceptionText(std::current_exception())));
  }
}

bool TUCT_PosPredForm::FAfterReset() {
  if (!TSYS_DokladUctForm::FAfterReset())
    return false;
  dDatumDPH = QDate();
  EnableCiselnik(DBMena_refer);
  // The pick of the previous document's advance fixed its rate.
  for (QWidget* p : {static_cast<QWidget*>(DBDatum_kurzu), static_cast<QWidget*>(DBKurz),
                     static_cast<QWidget*>(DBPocet_meny)})
    p->setEnabled(true);
  NastavPopisyMeny(SYS_Global->GetHlavnaMena());
  const auto pole = [this](const char* s) -> TSYS_Field& { return Hlavicka.FieldByName(QString::fromLatin1(s)); };
  DokladUct().NastavHlavnuMenu();
  for (const char* s : {"datum_kurzu", "d_vyhotovenia", "d_evidencie"})
    pole(s).SetAsDate(SYS_Global->GetCurDate());
  // Amounts start as zeros. The two totals get their values from the advance, the other four from
  // PrepocetSumy.
  for (const char* s : {"dph", "dph_cm", "zaklad", "zaklad_cm", "suma", "suma_cm"})
    pole(s).SetAsCurrency(Currency());
  pole("typ").SetAsString(QStringLiteral("U"));
  pole("kod_kv").SetAsString(GetKodKV(QStringLiteral("POSPRED")));
  pole("dodatocne_kv").SetAsString(QStringLiteral("N"));
  return true;
}

// Partner, supply date, currency and advance come from the advance, chosen once on a
// new document; the issue and recording dates stay as they are once the document's
// VAT record lies in a closed VAT period or it is posted.
bool TUCT_PosPredForm::FRezim(const QString& sRezim) {
  if (!TSYS_DokladUctForm::FRezim(sRezim))
    return false;
  const bool bNovy = sRezim == QLatin1String("I");
  // The loaded document may be in another currency than the one shown before.
  if (sRezim == QLatin1String("B"))
    NastavPopisyMeny(Hlavicka.FieldByName(QStringLiteral("mena_refer")).AsString());
  for (TSYS_ButtonEdit* p : {DBPartner_refer, DBPartner_nazov})
    DisableCiselnik(p);
  DBD_dodania->setEnabled(false);
  // A new document keeps both dates open. Otherwise state R closes them at once, and
  // JePoUzavierkeDPH is asked just when the state has not decided and the form is visual.
  bool bDatumy = true;
  if (bNovy) {
    EnableCiselnik(DBZaloha_refer);
  } else {
    // The form may now hold a different document, so a VAT date settled earlier is not carried
    // over.
    dDatumDPH = QDate();
    for (TSYS_ButtonEdit* p : {DBMena_refer, DBZaloha_refer})
      DisableCiselnik(p);
    DBDatum_kurzu->setEnabled(false);
    // A form used from code asks the database nothing for its editors (its first
    // show runs the mode again).
    bDatumy = Hlavicka.FieldByName(QStringLiteral("stav")).AsString() != QLatin1String("R") &&
              (!bVizualny || !JePoUzavierkeDPH(Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger()));
  }
  DBD_vyhotovenia->setEnabled(bDatumy);
  DBD_evidencie->setEnabled(bDatumy);
  return true;
}

bool TUCT_PosPredForm::FRezimPolozka(const QString& sRezim) {
  if (!TSYS_DokladUctForm::FRezimPolozka(sRezim))
    return false;
  DBSuma_r->setEnabled(false);
  DBSuma_r_cm->setEnabled(false);
  sRezim == QLatin1String("I") ? EnableCiselnik(DBSadzba_refer) : DisableCiselnik(DBSadzba_refer);
  return true;
}

bool TUCT_PosPredForm::FCanEdit(bool bPolozka) {
  return TSYS_DokladUctForm::FCanEdit(bPolozka) && StrazRozuctovaneho(bPolozka);
}

// Stops at the first refusal, so one message is given at a time. The advance is tested first
// because much of the header depends on it.
bool TUCT_PosPredForm::FKontrola() {
  if (!TSYS_DokladUctForm::FKontrola())
    return false;
  const auto pole = [this](const char* s) -> TSYS_Field& { return Hlavicka.FieldByName(QString::fromLatin1(s)); };
  if (pole("zaloha").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Doklad zálohy je povinný údaj ! !"), DBZaloha_refer);
  if (pole("d_evidencie").IsNull())
    return Odmietni(QStringLiteral("Dátum evidencie je povinný údaj ! !"), DBD_evidencie);
  if (pole("d_vyhotovenia").IsNull())
    return Odmietni(sVyhotoveniePovinne, DBD_vyhotovenia);
  if (pole("nazov").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Text do knihy je povinný údaj !"), DBNazov);
  return true;
}

// The header is saved with freshly summed base and VAT; if the summing fails, this step fails too.
bool TUCT_PosPredForm::FBeforeUpdate() { return TSYS_DokladUctForm::FBeforeUpdate() && PrepocetSumy(); }

// Decides whether a line may be started. The line copies the header's amounts and relies on its
// currency and rate, so these must be complete beforehand; a zero or negative rate or unit count
// is refused like a missing one.
bool TUCT_PosPredForm::FBeforeResetPolozka() {
  if (!TSYS_DokladUctForm::FBeforeResetPolozka())
    return false;
  const auto pole = [this](const char* s) -> TSYS_Field& { return Hlavicka.FieldByName(QString::fromLatin1(s)); };
  if (pole("zaloha").AsInteger() <= 0)
    return Odmietni(sZalohaPovinna, DBZaloha_refer);
  if (pole("d_vyhotovenia").IsNull())
    return Odmietni(sVyhotoveniePovinne, DBD_vyhotovenia);
  if (JeMimoRoka(pole("d_vyhotovenia").AsDate()))
    return Odmietni(QStringLiteral("Dátum vyhotovenia je mimo účtovného roka !"), DBD_vyhotovenia);
  if (pole("mena").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Mena dokladu je povinný údaj !"), DBMena_refer);
  if (pole("datum_kurzu").IsNull())
    return Odmietni(QStringLiteral("Dátum kurzu je povinný údaj !"), DBDatum_kurzu);
  if (pole("kurz").AsCurrency() <= Currency())
    return Odmietni(QStringLiteral("Kurz je povinný údaj !"), DBKurz);
  if (pole("pocet_meny").AsCurrency() <= Currency())
    return Odmietni(QStringLiteral("Počet meny je povinný údaj !"), DBPocet_meny);
  // The line carries the whole advance, so a second one would count it twice: an advance of 120
  // would yield lines worth 240.
  if (!Polozka.IsEmpty()) {
    SYS_Error->SetFail(QStringLiteral("Doklad môže mať práve jeden riadok !"));
    return false;
  }
  // From here on the line depends on these fields, so they are closed before it is created.
  DisableCiselnik(DBMena_refer);
  DisableCiselnik(DBZaloha_refer);
  DBDatum_kurzu->setEnabled(false);
  return true;
}

// Copies both currencies' amounts: an advance of 110 in foreign currency, worth 100 in the main
// one, gives suma_r_cm 110 and suma_r 100. The text is a starting value that can be edited.
bool TUCT_PosPredForm::FAfterResetPolozka() {
  if (!TSYS_DokladUctForm::FAfterResetPolozka())
    return false;
  const auto hlavicka = [this](const char* s) -> TSYS_Field& { return Hlavicka.FieldByName(QString::fromLatin1(s)); };
  Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(hlavicka("suma").AsCurrency());
  Polozka.FieldByName(QStringLiteral("suma_r_cm")).SetAsCurrency(hlavicka("suma_cm").AsCurrency());
  Polozka.FieldByName(QStringLiteral("text_r")).SetAsString(hlavicka("nazov").AsString());
  return true;
}

// Returns at once when a date is already settled, so the checks and the saved VAT record work with
// the same one. Otherwise the supply and control-statement dates are tried, and the recording and
// supply dates step in if they give no valid result.
void TUCT_PosPredForm::UrciDatumDPH() {
  if (dDatumDPH.isValid())
    return;
  const auto datum = [this](const char* s) { return Hlavicka.FieldByName(QString::fromLatin1(s)).AsDate(); };
  dDatumDPH = UpresniDatumDPH(datum("d_dodania"), datum("datum_kv"));
  if (!dDatumDPH.isValid())
    dDatumDPH = UpresniDatumDPHFD(datum("d_evidencie"), datum("d_dodania"));
}

bool TUCT_PosPredForm::FKontrolaPolozka() {
  if (!TSYS_DokladUctForm::FKontrolaPolozka())
    return false;
  // Kept in a lambda so that an early refusal leaves just these checks and the VAT date below is
  // still determined.
  const auto kontrola = [this] {
    if (Polozka.FieldByName(QStringLiteral("text_r")).AsString().trimmed().isEmpty())
      return Odmietni(QStringLiteral("Text riadku je povinný údaj !"), DBText_r);
    if (Polozka.FieldByName(QStringLiteral("sadzba")).AsInteger() <= 0)
      return Odmietni(QStringLiteral("Kód DPH je povinný údaj !"), DBSadzba_refer);
    // The amount is tested in the document's own currency: suma_r for the main currency, suma_r_cm
    // for a foreign one.
    const bool bHlavna = JeHlavnaMena();
    if (Polozka.FieldByName(bHlavna ? QStringLiteral("suma_r") : QStringLiteral("suma_r_cm")).AsCurrency() == Currency())
      return Odmietni(QStringLiteral("Suma riadku je povinný údaj !"), bHlavna ? DBSuma_r : DBSuma_r_cm);
    return true;
  };
  const bool bResult = kontrola();
  // The VAT date is settled with the line, refused or not.
  UrciDatumDPH();
  if (!bResult)
    return false;
  // The check has shown its own questions and warnings.
  if (bVizualny && !KontrolaObdobiaDPH(dDatumDPH, QStringLiteral("VST"))) {
    VSetFocus(DBText_r);
    return false;
  }
  return true;
}

// FOR UPDATE holds the advance's row until the transaction ends, so a second document saved at the
// same time waits and then sees what the first one left. The document's own id is accepted as
// well: document 500 passes when dan_doklad is NULL, 0 or 500, but not when it is 501.
bool TUCT_PosPredForm::ZalohaVolna(int nZaloha) {
  const TSYS_Result z = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT 1 FROM ksz.zalohy WHERE cislo_subjektu = :zaloha AND typ = 'U' AND "
                     "coalesce(suma_cerp, 0) = 0 AND coalesce(dan_doklad, 0) IN (0, :doklad) FOR UPDATE"),
      {{QStringLiteral("zaloha"), nZaloha},
       {QStringLiteral("doklad"), Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger()}});
  return z.RowCount() > 0;
}

// A line whose VAT record lies in a closed VAT period would disagree with it once
// saved, headless or not: such a line is not changed.
bool TUCT_PosPredForm::FBeforeUpdatePolozka() {
  if (!TSYS_DokladUctForm::FBeforeUpdatePolozka())
    return false;
  const int nDoklad = Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger();
  if (JePoUzavierkeDPH(nDoklad)) {
    SYS_Error->SetFail(QStringLiteral("Doklad je po uzávierke DPH, oprava riadkov nie je povolená !"));
    return false;
  }
  const int nZaloha = Hlavicka.FieldByName(QStringLiteral("zaloha")).AsInteger();
  const bool bNovy = sModeP == QLatin1String("I");
  // Another tax document or a drawing may have taken the advance since it was picked.
  if (bNovy && !ZalohaVolna(nZaloha)) {
    SYS_Error->SetFail(QStringLiteral("Záloha ") + GetReferSubjektu(nZaloha) +
                       QStringLiteral(" už má daňový doklad alebo bola čerpaná !"));
    return false;
  }
  // The order is fixed: the period follows from the VAT date, and SaveSumaDPH needs the date
  // together with the month, year and correction flag from GetObdobieDPH.
  UrciDatumDPH();
  if (!GetObdobieDPH(sAktMes, sAktRok, bOpravne, dDatumDPH))
    return false;
  // The line's amount includes VAT; a foreign-currency line keeps its main-currency amount.
  if (!SaveSumaDPH({.sZnamienko = QStringLiteral("-"), .dDatumDPH = dDatumDPH, .dDatumKurzu = dDatumDPH,
                    .sAktMesiac = sAktMes, .sAktRokDPH = sAktRok, .bOpravneObd = bOpravne, .bSDPH = true,
                    .bSumaTM = true}))
    return false;
  const auto pole = [this](const char* s) -> TSYS_Field& { return Polozka.FieldByName(QString::fromLatin1(s)); };
  const Currency nMnozstvo = pole("mnozstvo").AsCurrency();
  // For a foreign currency the main-currency unit price is the line amount divided by the
  // quantity, rounded half up to four decimals: 100 over 3 gives 33.3333, 100 over 6 gives
  // 16.6667. A zero foreign price makes it zero; a zero quantity leaves it unchanged, which avoids
  // a division by zero.
  if (!JeHlavnaMena()) {
    if (pole("jedn_cena_cm").AsCurrency() == Currency())
      pole("jedn_cena").SetAsCurrency(Currency());
    else if (nMnozstvo != Currency())
      pole("jedn_cena").SetAsCurrency(
          Currency::MultiplyDivide(pole("suma_r").AsCurrency(), Currency(1), nMnozstvo, 4, Currency::TRound::HalfUp));
  } else {
    // In the main currency both unit prices are the same number, so it is copied without a
    // division.
    if (pole("jedn_cena").AsCurrency() == Currency())
      pole("jedn_cena_cm").SetAsCurrency(Currency());
    else if (nMnozstvo != Currency())
      pole("jedn_cena_cm").SetAsCurrency(pole("jedn_cena").AsCurrency());
  }
  // Linking comes last, so a refusal above returns before the advance is marked as used. For an
  // edited line the result is simply true.
  return !bNovy || SetDanDokladZalohy(nZaloha, nDoklad, pole("sadzba").AsInteger());
}

// The one line goes only with its document.
bool TUCT_PosPredForm::FBeforeDeletePolozka() {
  // A refusal by the base class comes first and keeps its own message.
  if (!TSYS_DokladUctForm::FBeforeDeletePolozka())
    return false;
  SYS_Error->SetFail(QStringLiteral("Vymazanie riadku nie je povolené, treba vymazať celý doklad !"));
  return false;
}

bool TUCT_PosPredForm::FAfterDeletePolozka() { return TSYS_DokladUctForm::FAfterDeletePolozka() && PrepocetSumy(); }

// Each pair names the same field on both sides. The totals suma and suma_cm are left out because
// they hold the advance's amount and are not summed from VAT records.
bool TUCT_PosPredForm::PrepocetSumy() {
  QList<std::pair<QString, QString>> aPolia;
  for (const char* s : {"zaklad", "dph", "zaklad_cm", "dph_cm"})
    aPolia.append({QString::fromLatin1(s), QString::fromLatin1(s)});
  return PrepocetSumDPH(Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger(), aPolia);
}

void TUCT_PosPredForm::VFocus() { VSetFocus(DBRefer); }
void TUCT_PosPredForm::VFocusPolozka() { VSetFocus(DBText_r); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_PosPredForm);
