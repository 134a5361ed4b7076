#include "accounting/posting/UCT_JUInterneForm.h"

#include "accounting/posting/UCT_JUInterneZaznam.h"
#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

namespace {

bool Je(const QString& sField, const char* s) { return sField.compare(QLatin1String(s), Qt::CaseInsensitive) == 0; }

constexpr int nZlozkaPrijmov = 50, nZlozkaVydavkov = 51;

} // namespace

TUCT_JUInterneForm::TUCT_JUInterneForm()
    : TSYS_DokladUctForm(nullptr, std::make_unique<TUCT_JUInterneZaznam>()) {
  setObjectName(QStringLiteral("UCT_JUInterneForm"));
  setWindowTitle(QStringLiteral("Interné doklady"));
  QWidget* pStav = nullptr;
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row("Doklad:", Edit("refer").Dlzka(30).Do(DBRefer), "Dátum:", Date("datum").Do(DBDatum), "Stav dokladu:",
           Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly().Do(pStav))
      .Row("Text/Účel:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Prvotný doklad:", Lookup("prv_doklad_refer").Do(DBPrv_doklad_refer))
      .Row("Suma príjmov:", Calc("suma_pri").ReadOnly(), "Suma výdavkov:", Calc("suma_vyd").ReadOnly());
  pStav->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Č.r.:", Edit("riadok").Dlzka(6), "Text riadku:", Edit("text_r").Dlzka(100).Do(DBText_r))
      .Row("Op.:", Edit("operacia").Dlzka(1).Ponuka(KodyInternehoDokladu(), QStringLiteral("Op"), PopupOp).Do(DBOperacia),
           "Partner:", Lookup("partner_refer"), Lookup("partner_nazov"))
      .Row("Var. symbol:", Edit("parznak").Dlzka(10), "Párový doklad:", Lookup("parovy_refer"))
      .Row("Kód DPH:", Lookup("sadzba_refer"), "Ods.:",
           Edit("odsek").Dlzka(1).Ponuka(KodyOdpoctu49(), QStringLiteral("Ods"), PopupOds).Do(DBOdsek),
           "", Check("mimoriadny", QStringLiteral("Mimoriadny daňový doklad")), "",
           Check("opravny", QStringLiteral("Opr.")))
      .Row("Suma riadku:", Calc("suma_r"), "DPH:", Calc("dph").ReadOnly())
      .Row("Účet:", Lookup("ucet_refer"), Lookup("ucet_nazov"), "Útvar:", Lookup("utvar_refer"), "Okruh:",
           Lookup("okruh_refer"));

  const struct {
    const char *sPole, *sNadpis;
    int nSirka;
  } aStlpce[] = {{"riadok", "R.", 30},          {"text_r", "Text riadku", 180}, {"operacia", "O.", 25},
                 {"partner_refer", "Partner", 70}, {"partner_nazov", "Názov partnera", 120},
                 {"parznak", "Var. symbol", 80}, {"parovy_refer", "Párový doklad", 80}, {"sadzba_refer", "Kód", 40},
                 {"odsek", "Ods.", 35},          {"mimoriadny", "Mim.", 35},     {"suma_r", "Suma riadku", 90},
                 {"dph", "DPH", 80},             {"ucet_refer", "Účet", 60},     {"ucet_nazov", "Názov druhu", 0},
                 {"utvar_refer", "Útvar", 50},   {"okruh_refer", "Okruh", 50}};
  for (const auto& c : aStlpce) {
    const int n = RDevGrid->AddColumn(QString::fromLatin1(c.sPole), QString::fromUtf8(c.sNadpis), c.nSirka);
    if (c.nSirka == 0)
      RDevGrid->SetColumnVisible(n, false);
  }
  FormCreate();
}

// A document a function made of no document keeps its source; a posted one keeps its
// date and source too.
bool TUCT_JUInterneForm::FRezim(const QString& sRezim) {
  if (!bVizualny)
    return true;
  const bool bRozuctovany = Hlavicka.FieldByName(QStringLiteral("stav")).AsString() == QLatin1String("R");
  PovolEditory({DBPrv_doklad_refer},
               Hlavicka.FieldByName(QStringLiteral("prv_doklad")).AsInteger() >= 0 && !bRozuctovany);
  PovolEditory({DBDatum}, sRezim == QLatin1String("I") || !bRozuctovany);
  return true;
}

bool TUCT_JUInterneForm::FCanEdit(bool bPolozka) {
  return StrazRozuctovaneho(bPolozka);
}

// The codes of the line's side valid on the document's date; the kinds of its
// direction valid in the working year (the activities of the line's unit the lines'
// description offers).
bool TUCT_JUInterneForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladUctForm::BeforeCiselnik(sField))
    return false;
  const QString sOp = Polozka.FieldByName(QStringLiteral("operacia")).AsString().trimmed();
  const bool bPrijem = JePrijem(sOp), bVydaj = JeVydavok(sOp);
  if (Je(sField, "sadzba")) {
    AddFilterCiselnik(PonukaKodovDPH(QStringLiteral("sadzba_strana"), QStringLiteral("sadzba_datum")),
                      {{QStringLiteral("sadzba_strana"), bPrijem  ? QStringLiteral("VYS")
                                                         : bVydaj ? QStringLiteral("VST")
                                                                  : QString()},
                       {QStringLiteral("sadzba_datum"), Hlavicka.FieldByName(QStringLiteral("datum")).AsDate()}});
  } else if (Je(sField, "ucet")) {
    if (!bPrijem && !bVydaj) {
      SYS_Error->SetFail(QStringLiteral("Chybný kód operácie !"));
      return false;
    }
    SetFilterZlozka({bPrijem ? nZlozkaPrijmov : nZlozkaVydavkov});
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.ju_druhpv d WHERE d.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND coalesce(d.platnost_od, 0) <= :druh_rok "
                                     "AND (coalesce(d.platnost_do, 0) = 0 OR d.platnost_do >= :druh_rok))"),
                      {{QStringLiteral("druh_rok"), SYS_Global->sRok.toInt()}});
  }
  return true;
}

bool TUCT_JUInterneForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }

// Collections and payments settle their invoice once: a copy takes the direct lines.
bool TUCT_JUInterneForm::FAcceptPolozka(TSYS_DataSet& QP) {
  const QString sOp = QP.FieldByName(QStringLiteral("operacia")).AsString().trimmed();
  return sOp == QLatin1String("+") || sOp == QLatin1String("-");
}

void TUCT_JUInterneForm::VFocus() { VSetFocus(DBRefer); }
void TUCT_JUInterneForm::VFocusPolozka() { VSetFocus(DBText_r); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_JUInterneForm);
