/*
 * Describes the stored invoice text and keeps its default flag unique within a folder. A reset
 * record starts with "N"; after an update that leaves "A", a single statement clears the flag on
 * the folder's other texts.
 */
#include "codelists/lists/CIS_TextyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Connection.h"

TSYS_ZaznamPopis TCIS_TextyZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.text_faktur"))
      .Stlpce({QStringLiteral("riadky"), QStringLiteral("predvoleny")})
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 60)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 250)
      .Zoznam(QStringLiteral("predvoleny"), QStringLiteral("Predvolený"), 70)
      .Zoznam(QStringLiteral("riadky"), QStringLiteral("Text"), 350);
}

TCIS_TextyZaznam::TCIS_TextyZaznam() { Popis = PopisTriedy(); }

bool TCIS_TextyZaznam::FAfterReset() {
  Pole("predvoleny").SetAsString(QStringLiteral("N"));
  return true;
}

bool TCIS_TextyZaznam::FAfterUpdate() {
  if (Pole("predvoleny").AsString() != QLatin1String("A"))
    return true;
  try {
    // The folder is a column of ksz.subjekty, hence the join. The saved text is excluded by its
    // own number, or it would lose the flag too; saving a default in folder 13 leaves the default
    // of folder 12 alone.
    Hlavicka.Connection()->Exec(
        QStringLiteral("UPDATE ksz.text_faktur SET predvoleny = 'N' FROM ksz.subjekty s "
                       "WHERE s.cislo_subjektu = ksz.text_faktur.cislo_subjektu "
                       "AND ksz.text_faktur.cislo_subjektu <> :cislo AND s.zlozka = :zlozka"),
        {{QStringLiteral("cislo"), nCislo_subjektu}, {QStringLiteral("zlozka"), nCislo_zlozky}});
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri aktualizácií textu !"), e.Text()));
    return false;
  }
}

KOLMAR_REGISTER_ZAZNAM(TCIS_TextyForm, TCIS_TextyZaznam);
