/*
 * Lays out an employee's basic data in two columns and reacts when certain fields are left. The
 * constructor binds the editors to the header through the record's description, links the leave
 * handlers and calls FormCreate last. The handlers act only while the record is being inserted or
 * edited; they either call the record's own methods or clear fields that depend on the sex.
 */
#include "payroll/employees/MZD_ZakladneForm.h"

#include "payroll/employees/MZD_ZakladneZaznam.h"

#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace SYS_Layout;

TMZD_ZakladneForm::TMZD_ZakladneForm() : TSYS_SubjektForm(nullptr, std::make_unique<TMZD_ZakladneZaznam>()) {
  setObjectName(QStringLiteral("MZD_ZakladneForm"));
  setWindowTitle(QStringLiteral("Základné údaje"));
  const TSYS_ZaznamPopis& popis = Zaznam().Popis;
  auto* pStlpce = new QWidget(tsMain);
  auto* pVedla = new QHBoxLayout(pStlpce);
  pVedla->setContentsMargins(0, 0, 0, 0);
  auto* pLavy = new QWidget(pStlpce);
  auto* pPravy = new QWidget(pStlpce);
  // The stretch factors share the width 3 to 2, so of 1000 pixels the left column gets about 600,
  // as far as the minimum sizes allow.
  pVedla->addWidget(pLavy, 3);
  pVedla->addWidget(pPravy, 2);
  // The birth number is entered in two parts, six digits before the slash and up to four after it.
  TSYS_FormLayout(pLavy, Hlavicka, &popis)
      .Row("Osobné číslo:", Edit("refer").Dlzka(30).Do(DBRefer))
      .Row("Zamestnanec:", Edit("nazov").ReadOnly().Do(DBNazov))
      .Row("Meno:", Edit("meno").Dlzka(50))
      .Row("Priezvisko:", Edit("priezvisko").Dlzka(50))
      .Row("... pôvodné:", Edit("povodne").Dlzka(50))
      .Row("Titul:", Edit("titul").Dlzka(50))
      .Row("Pohlavie:", Combo("pohlavie"))
      .Row("Dátum narod.:", Date("datum_nar"))
      .Row("Rodné číslo:", Edit("rodne1").Dlzka(6), "/", Edit("rodne2").Dlzka(4))
      .Row("Miesto narodenia:", Edit("miesto_nar").Dlzka(50))
      .Row("Rodinný stav:", Lookup("rod_stav_refer"), Lookup("rod_stav_nazov"))
      .Row("Ulica a číslo:", Edit("ulica").Dlzka(50), "", Edit("cislo").Dlzka(10))
      .Row("PSČ a obec:", Edit("psc").Dlzka(5), "", Edit("obec").Dlzka(50))
      .Row("Štát:", Lookup("stat_refer"), Lookup("stat_nazov"));
  TSYS_FormLayout(pPravy, Hlavicka, &popis)
      .Row("Číslo OP:", Edit("cislo_op").Dlzka(50))
      .Row("Vodičský preukaz:", Edit("cislo_vod").Dlzka(50))
      .Row("Číslo pasu:", Edit("cislo_pas").Dlzka(50))
      .Row("Pas platný do:", Date("pas_platny"))
      .Row("Telefón:", Edit("telefon").Dlzka(50))
      .Row("E-mail:", Edit("email").Dlzka(50))
      .Row("Mobil:", Edit("mobil").Dlzka(50));
  auto* pZahranicni = new QGroupBox(QStringLiteral("Pre zahraničných zamestnancov"), pPravy);
  TSYS_FormLayout(pZahranicni, Hlavicka, &popis)
      .Row("TIN pre EÚ:", Edit("tin").Dlzka(20))
      .Row("RČ pre SP:", Edit("rc_sp").Dlzka(20))
      .Row("RČ pre ZP:", Edit("rc_zp").Dlzka(20));
  auto* pOdpocet = new QGroupBox(QStringLiteral("Odvodová odpočítateľná položka pre SP"), pPravy);
  TSYS_FormLayout(pOdpocet, Hlavicka, &popis)
      .Row("Dátum ozn. upl.:", Date("dat_zac_oop"))
      .Row("Dátum ozn. ukončenia upl.:", Date("dat_kon_oop"));
  // Relies on TSYS_FormLayout having given pPravy a grid. With another kind of layout the cast
  // would yield null and the next lines would fail, so this has to follow the rows built above.
  auto* pPravyStlpec = qobject_cast<QGridLayout*>(pPravy->layout());
  // rowCount() is the first row below the existing ones, and the span of -1 reaches to the last
  // column. It is read again for the second group, which therefore lands under this one.
  pPravyStlpec->addWidget(pZahranicni, pPravyStlpec->rowCount(), 0, 1, -1);
  pPravyStlpec->addWidget(pOdpocet, pPravyStlpec->rowCount(), 0, 1, -1);
  // A widget can have only one layout, so one that tsMain already has is reused.
  if (!tsMain->layout())
    new QVBoxLayout(tsMain);
  tsMain->layout()->addWidget(pStlpce);
  // The links go by field name, so a renamed field has to be changed in these lists as well.
  for (const char* s : {"meno", "priezvisko", "titul"})
    TSYS_FieldLink::OnLeave(Hlavicka, QString::fromLatin1(s), this, [this] { DBMenoExit(); });
  for (const char* s : {"datum_nar", "dat_zac_oop", "dat_kon_oop"})
    TSYS_FieldLink::OnLeave(Hlavicka, QString::fromLatin1(s), this, [this] { DBDatum_narExit(); });
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("pohlavie"), this, [this] { DBPohlavieChange(); });
  FormCreate();
}

// The unchecked cast holds because the constructor gives the base class a TMZD_ZakladneZaznam; it
// must change together with that argument.
TMZD_ZakladneZaznam& TMZD_ZakladneForm::Zamestnanec() { return static_cast<TMZD_ZakladneZaznam&>(Zaznam()); }

// Keeps the leave handlers from writing into a record that is only being viewed.
bool TMZD_ZakladneForm::Upravuje() const {
  return Hlavicka.State() == TDataSetState::Insert || Hlavicka.State() == TDataSetState::Edit;
}

void TMZD_ZakladneForm::DBMenoExit() {
  if (Upravuje())
    Zamestnanec().SkladajNazov();
}

void TMZD_ZakladneForm::DBPohlavieChange() {
  if (!Upravuje())
    return;
  // A Slovak birth number encodes the sex as well as the date: a woman born in March has 53 in
  // place of the month 03. The date, the whole number and both its parts are therefore emptied
  // together, to be entered again. The marital status goes with its code and name, so that no old
  // text stays beside an empty reference.
  for (const char* s : {"datum_nar", "rodne_cislo", "rodne1", "rodne2", "rod_stav", "rod_stav_refer", "rod_stav_nazov"})
    Hlavicka.FieldByName(QString::fromLatin1(s)).SetValue(QVariant());
}

void TMZD_ZakladneForm::DBDatum_narExit() {
  if (Upravuje())
    Zamestnanec().OdvodRodne1();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_ZakladneForm);
