#include "accounting/documents/UCT_ZalohyForm.h"

#include "accounting/documents/UCT_ZalohyZaznam.h"

#include "accounting/documents/UCT_Kurz.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_Prepocet.h"
#include "system/data/SYS_SessionRoutines.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>
#include <QToolButton>

using namespace SYS_Layout;

TUCT_ZalohyForm::TUCT_ZalohyForm() : TSYS_SubjektForm(nullptr, std::make_unique<TUCT_ZalohyZaznam>()) {
  setObjectName(QStringLiteral("UCT_ZalohyForm"));
  setWindowTitle(QStringLiteral("Zálohy"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Do(DBRefer))
      .Row("Doklad:", Edit("prv_doklad_refer").ReadOnly(), "Riadok:", Edit("prv_riadok").ReadOnly())
      .Row("Partner:", Lookup("partner_refer"), Lookup("partner_nazov"))
      .Row("Typ:", Edit("typ").Dlzka(1), "Párovací znak:", Edit("parznak"))
      .Row("Dátum vystavenia:", Date("d_vystav"), "Mena:", Lookup("mena_refer"))
      .Row("Dátum kurzu:", Date("datum_kurzu"), "Kurz:", Calc("kurz"), "Počet meny:", Calc("pocet_meny"))
      .Row("Suma:", Calc("suma"), "Suma (mena):", Calc("suma_cm"))
      .Row("Čerpané:", Calc("suma_cerp"), "Čerpané (mena):", Calc("suma_cerp_cm"))
      .Row("Čerpanie 11:", Calc("cerp_11"), "Čerpanie 11 (mena):", Calc("cerp_11_cm"), "DPH 11:", Calc("dph_11"))
      .Row("Daňový doklad:", Edit("dan_doklad_refer").ReadOnly(), "Kód DPH:", Lookup("sadzba_refer"))
      .Row("DPH:", Calc("suma_dph"), "DPH čerpaná:", Calc("suma_dph_cerp"));
  FormCreate();
}

void TUCT_ZalohyForm::FormCreate() {
  TSYS_SubjektForm::FormCreate();
  // Only the opening state of the first year is typed by hand; nothing is copied.
  const bool bPocStav = JeRokPocStavu();
  mniNovy->setVisible(bPocStav);
  btnNew->setVisible(bPocStav);
  mniKopia->setVisible(false);
  btnNewCopy->setVisible(false);
}

bool TUCT_ZalohyForm::FKontrola() {
  return !bVizualny || KontrolaRucnehoZaznamu();
}

bool TUCT_ZalohyForm::KontrolaRucnehoZaznamu() {
  if (!JeRokPocStavu()) {
    SYS_Error->SetFail(
        QStringLiteral("Ručné nahrávanie a oprava záloh je povolené len v prvom roku (počiatočný stav) klienta !"));
    return false;
  }
  const auto pole = [this](const char* s) -> TSYS_Field& { return Hlavicka.FieldByName(QString::fromLatin1(s)); };
  // A lookup's editor is named "DB" + its field, any other by its field.
  const auto editor = [this](const char* s) {
    QWidget* p = findChild<QWidget*>(QLatin1String(s));
    return p ? p : findChild<QWidget*>(QStringLiteral("DB") + QLatin1String(s));
  };
  if (pole("partner").AsInteger() < 1)
    return Odmietni(QStringLiteral("Partner je povinný údaj!"), editor("partner_refer"));
  if (pole("parznak").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Párovací znak je povinný údaj!"), editor("parznak"));
  if (pole("d_vystav").IsNull())
    return Odmietni(QStringLiteral("Dátum vystavenia je povinný údaj!"), editor("d_vystav"));
  if (pole("typ").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Typ zálohy je povinný údaj!"), editor("typ"));
  pole("prv_doklad").SetAsInteger(0);
  pole("prv_riadok").SetAsInteger(0);
  const int nMena = pole("mena").AsInteger();
  if (nMena != 0 && !JeHlavnaMena(nMena))
    return true; // a foreign record keeps what was typed
  pole("suma_cm").SetAsCurrency(pole("suma").AsCurrency());
  pole("suma_cerp_cm").SetAsCurrency(pole("suma_cerp").AsCurrency());
  pole("cerp_11_cm").SetAsCurrency(pole("cerp_11").AsCurrency());
  if (nMena == 0) {
    pole("mena").SetAsInteger(SYS_Global->GetHlavnaMenaID());
    pole("mena_refer").SetAsString(SYS_Global->GetHlavnaMena());
  }
  pole("datum_kurzu").SetAsDate(pole("d_vystav").AsDate());
  pole("kurz").SetAsCurrency(Currency(1));
  pole("pocet_meny").SetAsCurrency(Currency(1));
  return true;
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_ZalohyForm);
