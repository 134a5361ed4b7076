#include "vat/UCT_VstDanForm.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/SYS_Global.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "vat/UCT_DanovyDokladUctovanie.h"

#include <QScrollArea>

using namespace SYS_Layout;

namespace {
const TDanovyDruh druhVstup{"UCT_VstDanForm", "Vstupné daňové doklady", "U", "-", "VST", true};
} // namespace

TSYS_ZaznamPopis TUCT_VstDanForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.danove_doklady_hlavicka"))
      .Pole(QStringLiteral("refer")).Popis(QStringLiteral("Doklad"))
      .Stlpec(QStringLiteral("typ"))
      .Stlpec(QStringLiteral("stav")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu))
      .Stlpec(QStringLiteral("parznak")).Popis(QStringLiteral("Párovací znak"))
      .Stlpec(QStringLiteral("datum")).Popis(QStringLiteral("Dátum")).Format(QStringLiteral("dd.mm.yyyy"))
      .Povinny(QStringLiteral("Dátum je povinný údaj !"))
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Text je povinný údaj !"), true)
      .Stlpec(QStringLiteral("suma")).Popis(QStringLiteral("Suma DPH")).Suma().Predvolena(CurrVar(Currency()))
      .Stlpce({QStringLiteral("kurz"), QStringLiteral("pocet_meny"), QStringLiteral("datum_kurzu")})
      .Odkaz(QStringLiteral("partner")).Pole(QStringLiteral("partner_refer")).Popis(QStringLiteral("Partner"))
      .Odkaz(QStringLiteral("suv_doklad"))
      .Pole(QStringLiteral("suv_doklad_refer")).Popis(QStringLiteral("Súvisiaci doklad"))
      .Odkaz(QStringLiteral("mena"));
}

// The templates offered are the ordinary ones.
TSYS_ZaznamPopis TUCT_VstDanForm::PopisRiadkov() {
  return TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.danove_doklady_polozka"))
      .Stlpec(QStringLiteral("text_r")).Popis(QStringLiteral("Text riadku"))
      .Povinny(QStringLiteral("Text riadku je povinný údaj !"), true)
      .Stlpec(QStringLiteral("odsek")).Popis(QStringLiteral("Kód podľa §20"))
      .Stlpec(QStringLiteral("suma_r")).Popis(QStringLiteral("Základ DPH")).Suma()
      .Stlpec(QStringLiteral("suma_r_cm"))
      .Stlpec(QStringLiteral("dph")).Popis(QStringLiteral("DPH")).Suma()
      .Stlpec(QStringLiteral("dph_cm"))
      .Odkaz(QStringLiteral("sadzba")).Povinny(QStringLiteral("Kód DPH je povinný údaj !"))
      .Pole(QStringLiteral("sadzba_refer")).Popis(QStringLiteral("Kód DPH"))
      .Odkaz(QStringLiteral("kontacia"))
      .Filter(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kontacia_hlavicka k WHERE "
                             "k.cislo_subjektu = subjekty.cislo_subjektu AND coalesce(k.specialna, 'N') = 'N')"))
      .Pole(QStringLiteral("kontacia_refer")).Popis(QStringLiteral("Kontácia"));
}

TUCT_VstDanForm::TUCT_VstDanForm() : TUCT_VstDanForm(druhVstup) {}

// The codes offered are those of the document's side valid on its date.
TUCT_VstDanForm::TUCT_VstDanForm(const TDanovyDruh& d) : druh(d) {
  setObjectName(QString::fromLatin1(druh.sObjekt));
  setWindowTitle(QString::fromUtf8(druh.sNazov));
  dphRiadkov = TDPHRiadkov{QString::fromLatin1(druh.sZnamienko), druh.bOdsek ? QStringLiteral("odsek") : QString(),
                           QStringLiteral("datum"), QStringLiteral("suma")};
  ZaznamHlavicky = Popis();
  ZaznamHlavicky.Pole(QStringLiteral("typ")).Predvolena(QString::fromLatin1(druh.sTyp));
  ZaznamRiadkov = PopisRiadkov();
  ZaznamRiadkov.Pole(QStringLiteral("sadzba"))
      .Filter(PonukaKodovDPH(QStringLiteral("dan_strana"), QStringLiteral("datum")),
              {{QStringLiteral("dan_strana"), QString::fromLatin1(druh.sStrana)}}, {QStringLiteral("datum")})
      .Zoznam(QStringLiteral("riadok"), QStringLiteral("R."), 40)
      .Zoznam(QStringLiteral("text_r"), {}, 220)
      .Zoznam(QStringLiteral("sadzba_refer"), {}, 70);
  if (druh.bOdsek)
    ZaznamRiadkov.Zoznam(QStringLiteral("odsek"), QStringLiteral("§20"), 40);
  ZaznamRiadkov.Zoznam(QStringLiteral("suma_r")).Zoznam(QStringLiteral("kontacia_refer"), {}, 80)
      .Zoznam(QStringLiteral("dph"), {}, 90);

  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row(Edit("refer").Dlzka(30).Do(DBRefer), Date("datum").Do(DBDatum), "Stav:",
           Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly())
      .Row("Text:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row(Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov))
      .Row(Edit("parznak").Dlzka(10).Do(DBParznak), Edit("suv_doklad_refer").ReadOnly(), Calc("suma").ReadOnly());
  TSYS_FormLayout riadok(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov);
  riadok.Row(Edit("text_r").Dlzka(100).Do(DBText_r))
      .Row(Lookup("sadzba_refer").Do(DBSadzba_refer), Lookup("sadzba_nazov"));
  if (druh.bOdsek)
    riadok.Row(Edit("odsek").Dlzka(1).Ponuka(KodyOdpoctu20(), QStringLiteral("Ods"), PopupOds).Do(DBOdsek));
  riadok.Row(Calc("suma_r").Do(DBSuma_r), Calc("dph").ReadOnly())
      .Row(Lookup("kontacia_refer"), Lookup("kontacia_nazov"));
  FormCreate();
}

QDate TUCT_VstDanForm::Datum() const { return Hlavicka.FieldByName(QStringLiteral("datum")).AsDate(); }

bool TUCT_VstDanForm::FAfterReset() {
  if (!TSYS_DokladUctForm::FAfterReset())
    return false;
  NastavHlavnuMenu();
  for (const char* s : {"datum_kurzu", "datum"})
    Hlavicka.FieldByName(QString::fromLatin1(s)).SetAsDate(SYS_Global->GetCurDate());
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
  const bool bPovolit = sRezim == QLatin1String("I") ||
                        (Hlavicka.FieldByName(QStringLiteral("stav")).AsString() != QLatin1String("R") &&
                         !JePoUzavierkeDPH(Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger()));
  PovolEditory({DBPartner_refer, DBPartner_nazov, DBParznak, DBDatum}, bPovolit);
  return true;
}

bool TUCT_VstDanForm::FCanEdit(bool bPolozka) {
  return TSYS_DokladUctForm::FCanEdit(bPolozka) && StrazRozuctovaneho(bPolozka);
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

void TUCT_VstDanForm::VFocusPolozka() { VSetFocus(DBText_r); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_VstDanForm);
KOLMAR_REGISTER_POSTING_RULE(39, &TUCT_VstDanForm::Popis, &TUCT_VstDanForm::PopisRiadkov, &UctujVstupnyDanovyDoklad);
