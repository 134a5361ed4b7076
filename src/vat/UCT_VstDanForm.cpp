/*
 * Builds the form for editing a tax document: the header, the list of lines and the panel of one
 * line. A TDanovyDruh supplies the object name, the title and the record class, so the same
 * constructor can serve another kind of document. The record then decides which VAT codes are
 * offered and whether the §20 column and editor appear. Once the form is in use, FRezim opens or
 * locks the header editors that affect the VAT period.
 */
#include "vat/UCT_VstDanForm.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "vat/UCT_DanovyDokladZaznam.h"

#include <QScrollArea>

using namespace SYS_Layout;

namespace {
const TDanovyDruh druhVstup{"UCT_VstDanForm", "Vstupné daňové doklady", TUCT_DanovyDokladZaznam::nTriedaVstupu};
} // namespace

TUCT_VstDanForm::TUCT_VstDanForm() : TUCT_VstDanForm(druhVstup) {}

// The codes offered are those of the document's side valid on its date.
TUCT_VstDanForm::TUCT_VstDanForm(const TDanovyDruh& druh)
    : TSYS_DokladUctForm(nullptr, std::make_unique<TUCT_DanovyDokladZaznam>(druh.nTrieda)) {
  setObjectName(QString::fromLatin1(druh.sObjekt));
  // The title holds letters outside Latin-1, such as ň, so it has to be read as UTF-8; the object
  // name is plain ASCII.
  setWindowTitle(QString::fromUtf8(druh.sNazov));
  // The unchecked cast holds because the initializer above gave the base class a record of exactly
  // this type.
  const auto& zaznam = static_cast<const TUCT_DanovyDokladZaznam&>(Zaznam());
  const bool bOdsek = zaznam.Vstup();
  ZaznamRiadkov.Pole(QStringLiteral("sadzba"))
      .Filter(PonukaKodovDPH(QStringLiteral("dan_strana"), QStringLiteral("datum")),
              {{QStringLiteral("dan_strana"), zaznam.Strana()}}, {QStringLiteral("datum")})
      .Zoznam(QStringLiteral("riadok"), QStringLiteral("R."), 40)
      .Zoznam(QStringLiteral("text_r"), {}, 220)
      .Zoznam(QStringLiteral("sadzba_refer"), {}, 70);
  // The column belongs between the VAT code and the amount, which is why the chain of columns is
  // split here. The same flag governs the editor in the line panel, so list and panel stay in
  // step.
  if (bOdsek)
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
  if (bOdsek)
    riadok.Row(Edit("odsek").Dlzka(1).Ponuka(KodyOdpoctu20(), QStringLiteral("Ods"), PopupOds).Do(DBOdsek));
  riadok.Row(Calc("suma_r").Do(DBSuma_r), Calc("dph").ReadOnly())
      .Row(Lookup("kontacia_refer"), Lookup("kontacia_nazov"));
  // Comes last, when both layouts have already created the editors.
  FormCreate();
}

// Partner, pairing symbol and date stay as they are once the document's VAT period
// is closed or it is posted. Only the editors are concerned: a form used from code
// asks nothing (its first show runs the mode again).
bool TUCT_VstDanForm::FRezim(const QString& sRezim) {
  if (!bVizualny)
    return true;
  // Mode "I" is decided first, without reading the state or the period. Otherwise state "R" locks
  // at once, and the closed period is looked up only for documents in another state.
  const bool bPovolit = sRezim == QLatin1String("I") ||
                        (Hlavicka.FieldByName(QStringLiteral("stav")).AsString() != QLatin1String("R") &&
                         !JePoUzavierkeDPH(Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger()));
  // Runs with false as well as true, so editors locked for one document open again for the next.
  PovolEditory({DBPartner_refer, DBPartner_nazov, DBParznak, DBDatum}, bPovolit);
  return true;
}

bool TUCT_VstDanForm::FCanEdit(bool bPolozka) {
  return StrazRozuctovaneho(bPolozka);
}

// Entry of a line starts in its text, the first editor of the line panel.
void TUCT_VstDanForm::VFocusPolozka() { VSetFocus(DBText_r); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_VstDanForm);
