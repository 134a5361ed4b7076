/*
 * Builds the statements that read and write one code list record and checks its required fields. A
 * descendant calls Tabulka and fills aPovinne while it is constructed; FKontrola then works
 * through that list on its own.
 */
#include "codelists/CIS_ZoznamForm.h"

#include "system/core/SYS_Error.h"

// Columns a and b give SET a = :a, b = :b and an insert of cislo_subjektu, a, b. Code and name are
// read from the register but appear in neither write. The names go into the SQL as they are, so
// they must be plain column names.
void TCIS_ZoznamForm::Tabulka(const QString& sTabulka, const QStringList& aStlpce) {
  QStringList aCitane{sTabulka + QStringLiteral(".cislo_subjektu"), QStringLiteral("subjekty.refer AS refer"),
                      QStringLiteral("subjekty.nazov AS nazov")};
  QStringList aParametre, aNastav;
  for (const QString& s : aStlpce) {
    aCitane << s;
    aParametre << QLatin1Char(':') + s;
    aNastav << s + QStringLiteral(" = :") + s;
  }
  // A table without columns of its own rewrites its key: a save changes only the register row.
  if (aNastav.isEmpty())
    aNastav << QStringLiteral("cislo_subjektu = :cislo_subjektu");
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ") + aCitane.join(QStringLiteral(", ")), QStringLiteral("  FROM ") + sTabulka,
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ") + sTabulka +
          QStringLiteral(".cislo_subjektu"),
      QStringLiteral(" WHERE ") + sTabulka + QStringLiteral(".cislo_subjektu = :cislo_subjektu")};
  Hlavicka.InsertSQL = QStringList{QStringLiteral("INSERT INTO ") + sTabulka + QStringLiteral(" (") +
                                   (QStringList{QStringLiteral("cislo_subjektu")} + aStlpce).join(QStringLiteral(", ")) +
                                   QStringLiteral(") VALUES (") +
                                   (QStringList{QStringLiteral(":cislo_subjektu")} + aParametre).join(QStringLiteral(", ")) +
                                   QLatin1Char(')')};
  // The row is found by the key's value before the edit, the :OLD_ parameter.
  Hlavicka.ModifySQL = QStringList{QStringLiteral("UPDATE ") + sTabulka + QStringLiteral(" SET ") +
                                   aNastav.join(QStringLiteral(", ")) +
                                   QStringLiteral(" WHERE cislo_subjektu = :OLD_cislo_subjektu")};
}

// The base form's check comes first and its refusal ends the matter. After that the order of
// aPovinne decides which message the user sees, as only the first empty field is reported.
bool TCIS_ZoznamForm::FKontrola() {
  if (!TSYS_SubjektForm::FKontrola())
    return false;
  for (const TPovinny& p : aPovinne)
    if (Hlavicka.FieldByName(p.sField).AsString().isEmpty()) {
      SYS_Error->SetFail(p.sSprava);
      Fokus(p.sFokus);
      return false;
    }
  return true;
}

void TCIS_ZoznamForm::VFocus() { Fokus(QStringLiteral("refer")); }

// Editors are found by object name, so that name has to equal the field's; if none matches, the
// focus stays where it is.
void TCIS_ZoznamForm::Fokus(const QString& sField) {
  if (auto* p = tsMain->findChild<QWidget*>(sField))
    VSetFocus(p);
}
