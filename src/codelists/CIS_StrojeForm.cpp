#include "codelists/CIS_StrojeForm.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_StrojeForm::TCIS_StrojeForm() {
  setObjectName(QStringLiteral("CIS_StrojeForm"));
  setWindowTitle(QStringLiteral("Stroje"));
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.stroje.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, "
                     "ksz.stroje.pracovnik, ksz.stroje.utvar, ut.refer AS utvar_refer, ut.nazov AS utvar_nazov, "
                     "ksz.stroje.okruh, ok.refer AS okruh_refer, ok.nazov AS okruh_nazov, ksz.stroje.majetok, "
                     "ksz.stroje.vyradeny"),
      QStringLiteral("  FROM ksz.stroje"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.stroje.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty ut ON ut.cislo_subjektu = ksz.stroje.utvar"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty ok ON ok.cislo_subjektu = ksz.stroje.okruh"),
      QStringLiteral(" WHERE ksz.stroje.cislo_subjektu = :cislo_subjektu")};
  Hlavicka.InsertSQL = QStringList{
      QStringLiteral("INSERT INTO ksz.stroje (cislo_subjektu, pracovnik, utvar, okruh, majetok, vyradeny) "
                     "VALUES (:cislo_subjektu, :pracovnik, :utvar, :okruh, :majetok, COALESCE(CAST(:vyradeny AS integer), 0))")};
  Hlavicka.ModifySQL = QStringList{
      QStringLiteral("UPDATE ksz.stroje SET pracovnik = :pracovnik, utvar = :utvar, okruh = :okruh, majetok = :majetok, "
                     "vyradeny = COALESCE(CAST(:vyradeny AS integer), 0) WHERE cislo_subjektu = :OLD_cislo_subjektu")};
  TSYS_FormLayout layout(tsMain, Hlavicka);
  layout.Row("Kód:", Edit("refer"))
      .Row("Názov:", Edit("nazov"))
      .Row("Útvar:", Lookup("utvar_refer"), Lookup("utvar_nazov"))
      .Row("Okruh činnosti:", Lookup("okruh_refer"), Lookup("okruh_nazov"))
      .Row("Vyradený v roku:", Edit("vyradeny"), "", Check("majetok", QStringLiteral("v majetku")).ReadOnly());
  aZKarty = layout.Editors().mid(0, 6);
  aPovinne = {
      {QStringLiteral("refer"), QStringLiteral("Kód stroja je povinný údaj !"), QStringLiteral("refer")},
      {QStringLiteral("nazov"), QStringLiteral("Názov stroja je povinný údaj !"), QStringLiteral("nazov")},
  };
  FormCreate();
}

bool TCIS_StrojeForm::FAfterReset() {
  if (!TCIS_ZoznamForm::FAfterReset())
    return false;
  Hlavicka.FieldByName(QStringLiteral("vyradeny")).SetAsInteger(0);
  Hlavicka.FieldByName(QStringLiteral("majetok")).SetAsString(QStringLiteral("N"));
  return true;
}

bool TCIS_StrojeForm::FRezim(const QString& sRezim) {
  if (!TCIS_ZoznamForm::FRezim(sRezim))
    return false;
  const bool bZKarty = sRezim != QLatin1String("I") && Hlavicka.Active() &&
                       Hlavicka.FieldByName(QStringLiteral("majetok")).AsString() == QLatin1String("A");
  for (QWidget* p : aZKarty)
    if (auto* pLookup = qobject_cast<TSYS_ButtonEdit*>(p))
      bZKarty ? DisableCiselnik(pLookup) : EnableCiselnik(pLookup);
    else
      static_cast<TSYS_DBEdit*>(p)->Link().SetReadOnly(bZKarty);
  return true;
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_StrojeForm);
