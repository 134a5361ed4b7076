#include "support/SMP_DokladForm.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

TSMP_DokladForm::TSMP_DokladForm() {
  setObjectName(QStringLiteral("SMP_DokladForm"));
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.smp_doklad.cislo_subjektu, subjekty.refer, subjekty.nazov, ksz.smp_doklad.datum, "
                     "ksz.smp_doklad.partner, ksz.smp_doklad.suma, ksz.smp_doklad.poznamka"),
      QStringLiteral("  FROM ksz.smp_doklad"),
      QStringLiteral("  JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.smp_doklad.cislo_subjektu"),
      QStringLiteral(" WHERE ksz.smp_doklad.cislo_subjektu = :cislo_subjektu")};
  Hlavicka.InsertSQL = QStringList{
      QStringLiteral("INSERT INTO ksz.smp_doklad (cislo_subjektu, datum, partner, suma, poznamka) "
                     "VALUES (:cislo_subjektu, :datum, :partner, :suma, :poznamka)")};
  Hlavicka.ModifySQL = QStringList{
      QStringLiteral("UPDATE ksz.smp_doklad SET cislo_subjektu = :cislo_subjektu, datum = :datum, partner = :partner, "
                     "suma = :suma, poznamka = :poznamka WHERE cislo_subjektu = :OLD_cislo_subjektu")};
  Polozka.SQL = QStringList{
      QStringLiteral("SELECT ksz.smp_doklad_polozka.cislo_objektu, ksz.smp_doklad_polozka.cislo_subjektu, "
                     "ksz.smp_doklad_polozka.riadok, ksz.smp_doklad_polozka.text, ksz.smp_doklad_polozka.mnozstvo, "
                     "ksz.smp_doklad_polozka.cena, ksz.smp_doklad_polozka.mnozstvo * ksz.smp_doklad_polozka.cena AS spolu"),
      QStringLiteral("  FROM ksz.smp_doklad_polozka"),
      QStringLiteral(" WHERE ksz.smp_doklad_polozka.cislo_subjektu = :cislo_subjektu"),
      QStringLiteral(" ORDER BY ksz.smp_doklad_polozka.riadok")};
  Polozka.InsertSQL = QStringList{
      QStringLiteral("INSERT INTO ksz.smp_doklad_polozka (cislo_subjektu, riadok, text, mnozstvo, cena) "
                     "VALUES (:cislo_subjektu, :riadok, :text, :mnozstvo, :cena)")};
  Polozka.ModifySQL = QStringList{
      QStringLiteral("UPDATE ksz.smp_doklad_polozka SET cislo_subjektu = :cislo_subjektu, riadok = :riadok, text = :text, "
                     "mnozstvo = :mnozstvo, cena = :cena WHERE cislo_objektu = :OLD_cislo_objektu")};
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo dokladu:", Edit("refer"), "Dátum:", Date("datum"))
      .Row("Popis:", Edit("nazov"), "Suma:", Calc("suma"))
      .Row("Poznámka:", Edit("poznamka"));
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Text:", Edit("text"))
      .Row("Množstvo:", Calc("mnozstvo"), "Cena:", Calc("cena"));
  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("Riadok"), 60);
  RDevGrid->AddColumn(QStringLiteral("text"), QStringLiteral("Text"), 260);
  RDevGrid->AddColumn(QStringLiteral("mnozstvo"), QStringLiteral("Množstvo"), 90);
  RDevGrid->AddColumn(QStringLiteral("cena"), QStringLiteral("Cena"), 90);
  RDevGrid->AddColumn(QStringLiteral("spolu"), QStringLiteral("Spolu"), 100);
  FormCreate();
}

bool TSMP_DokladForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSMP_DokladForm);
