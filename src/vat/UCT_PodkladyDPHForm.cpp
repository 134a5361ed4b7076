/*
 * Lays out the record form of VAT working papers: the header's editors first, then the columns of
 * the line grid, then the editors of a single line, and FormCreate at the end. The constructor
 * hands a new TUCT_PodkladyDPHZaznam to the base, and the layouts bind to its header and its
 * lines. An editor or column finds its field by the name string alone, so a field renamed in the
 * record must be renamed here too.
 */
#include "vat/UCT_PodkladyDPHForm.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "vat/UCT_PodkladyDPHZaznam.h"

#include <QScrollArea>

using namespace SYS_Layout;

TUCT_PodkladyDPHForm::TUCT_PodkladyDPHForm()
    : TSYS_DokladForm(nullptr, std::make_unique<TUCT_PodkladyDPHZaznam>()) {
  setObjectName(QStringLiteral("UCT_PodkladyDPHForm"));
  setWindowTitle(QStringLiteral("Podklady pre DPH"));
  // The record passes the same Column lists to Volby for these fields, so the form and the record
  // work with one set of codes.
  const auto kody = [](TSYS_ComboBoxStyle::TKind n) { return TSYS_ComboBoxStyle::Column(n); };
  // Do stores the editor just made in the given member, which is how VFocus later reaches DBRefer.
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row("Číslo výkazu:", Edit("refer").Dlzka(30).Do(DBRefer), "Popis:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Druh:", Combo("druh_vykazu", kody(TSYS_ComboBoxStyle::DruhVykazuKVDPH)).Do(DBDruh), "Rok:",
           Edit("obdobie_rok").Dlzka(4).Do(DBRok))
      .Row("Mesiac:", Combo("obdobie_mesiac", kody(TSYS_ComboBoxStyle::Mesiac)).Do(DBMesiac), "Štvrťrok:",
           Combo("obdobie_stvrtrok", kody(TSYS_ComboBoxStyle::Stvrtrok)).Do(DBStvrtrok), "( mesiace od:",
           Edit("mesiac_od").Dlzka(2), "do:", Edit("mesiac_do").Dlzka(2), ")")
      .Row("Dátum vytvorenia výkazu:", Date("datum_vytvorenia").ReadOnly(), "Dátum poslednej zmeny:",
           Date("datum_zmeny").ReadOnly(), "Nápočet úhrad k dátumu:", Date("datum_uhrad").ReadOnly());
  // Pairs of field and width in pixels, in the order the grid shows them. Just "riadok" gets its
  // title here; the other fields pass none and have their captions in PopisRiadkov. The names are
  // C strings, hence qstrcmp: == would compare addresses.
  for (const auto& [sPole, nSirka] : std::initializer_list<std::pair<const char*, int>>{
           {"riadok", 40}, {"strana", 60}, {"prv_doklad_refer", 100}, {"prv_riadok", 50}, {"datum", 80},
           {"dph_mesiac", 55}, {"dph_rok", 45}, {"sadzba_refer", 60}, {"zaklad", 90}, {"dph", 90}, {"upr_dph", 90},
           {"cerpanie", 55}, {"opravny_doklad", 55}, {"dodatocne", 55}, {"dph_po_platbe", 55}, {"upl_zaklad", 90},
           {"upl_dph", 90}, {"upl_upr_dph", 90}, {"suma_uhrad_k_napoctu", 90}, {"cena_celkom", 90},
           {"dph_uz_uplatnena", 90}, {"mena_refer", 50}, {"zaklad_cm", 90}, {"dph_cm", 90}, {"upr_dph_cm", 90},
           {"upl_zaklad_cm", 90}, {"upl_dph_cm", 90}, {"upl_upr_dph_cm", 90}, {"odsek", 50},
           {"nevymahatelna_pohladavka", 60}})
    ZaznamRiadkov.Zoznam(QString::fromLatin1(sPole),
                         qstrcmp(sPole, "riadok") == 0 ? QStringLiteral("R.") : QString(), nSirka);
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Strana:", Combo("strana", kody(TSYS_ComboBoxStyle::DPH_Strana)), "Doklad:",
           Lookup("prv_doklad_refer").Do(DBPrv_doklad), "Riadok:", Edit("prv_riadok").Dlzka(6), "Dátum:", Date("datum"))
      .Row("Obdobie:", Edit("dph_mesiac").Dlzka(3), "Rok:", Edit("dph_rok").Dlzka(4), "Kód DPH:",
           Lookup("sadzba_refer"), "Mena:", Lookup("mena_refer"))
      .Row("Základ:", Calc("zaklad"), "DPH:", Calc("dph"), "Upravená DPH:", Calc("upr_dph"))
      .Row("Uplat. základ:", Calc("upl_zaklad"), "Uplat. DPH:", Calc("upl_dph"), "Uplat. upr. DPH:", Calc("upl_upr_dph"))
      .Row("Úhrady k nápočtu:", Calc("suma_uhrad_k_napoctu"), "Cena celkom:", Calc("cena_celkom"), "DPH už uplatnená:",
           Calc("dph_uz_uplatnena"));
  // Comes last, once both layouts and the grid columns exist.
  FormCreate();
}

void TUCT_PodkladyDPHForm::VFocus() { VSetFocus(DBRefer); }

// The source document is the field a line starts from, so the focus skips "strana", which stands
// before it.
void TUCT_PodkladyDPHForm::VFocusPolozka() { VSetFocus(DBPrv_doklad); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_PodkladyDPHForm);
