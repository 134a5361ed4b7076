/*
 * Keeps the rules of the account hierarchy and carries flags along it in both directions. While an
 * account is typed, PrevezmiZoSyntetickeho pulls values from its synthetic account; when a dotted
 * account is saved, FAfterUpdate pushes them down through PrenesPriznaky. FKontrola stands between
 * the two and refuses a number that is malformed, protected or without a parent. Nadradeny and
 * JeSynteticky read the level from the dots alone, without the database. Failures of the database
 * are reported through SYS_Error, and in the checks they count as a refusal.
 */
#include "codelists/chart_of_accounts/CIS_RozvrhZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

namespace {

constexpr int nTriedaRozvrh = 16;

// Shared by the lists of what is pushed down, what is taken over, what is shown as a flag and what
// starts as "N", so a column added here joins them all. It must stay above aPrenasane, which is
// built from it: objects at this level are initialised in the order they are defined.
const QStringList aDimenzie{QStringLiteral("p_utvar"),     QStringLiteral("p_okruh"), QStringLiteral("p_partner"),
                            QStringLiteral("p_parznak"),   QStringLiteral("p_pracovnik"),
                            QStringLiteral("p_stroj"),     QStringLiteral("p_skpmat")};
// What a saved dotted account pushes down to every account under it.
const QStringList aPrenasane = aDimenzie + QStringList{QStringLiteral("p_doklad"), QStringLiteral("aktivum"),
                                                       QStringLiteral("danovy"), QStringLiteral("zaokr_euro"),
                                                       QStringLiteral("saldokonto")};

} // namespace

// Differs from aPrenasane by the validity years: a newly typed account takes them over, but a
// later save of the dotted account does not change them in the accounts below.
const QStringList& TCIS_RozvrhZaznam::ZoSyntetickeho() {
  static const QStringList a = aDimenzie + QStringList{QStringLiteral("p_doklad"), QStringLiteral("aktivum"),
                                                       QStringLiteral("danovy"), QStringLiteral("platnost_od"),
                                                       QStringLiteral("platnost_do"), QStringLiteral("zaokr_euro"),
                                                       QStringLiteral("saldokonto")};
  return a;
}

// Every column: what a synthetic account hands down, the protection and the
// deletion mark; the flags shown as "Ano"/"Nie", the open-item kind by its name.
TSYS_ZaznamPopis TCIS_RozvrhZaznam::PopisTriedy() {
  const QStringList aPriznaky = aDimenzie + QStringList{QStringLiteral("p_doklad"), QStringLiteral("aktivum"),
                                                        QStringLiteral("danovy"), QStringLiteral("ochrana")};
  TSYS_ZaznamPopis popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.uctovny_rozvrh"));
  // The deletion mark is the one column here that gets no choices: it is neither in aPriznaky nor
  // the open-item kind.
  for (const QString& s : ZoSyntetickeho() + QStringList{QStringLiteral("ochrana"), QStringLiteral("vymazat")}) {
    popis.Stlpec(s);
    if (aPriznaky.contains(s))
      popis.Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie));
    else if (s == QLatin1String("saldokonto"))
      popis.Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::Saldokonto));
  }
  return popis;
}

TCIS_RozvrhZaznam::TCIS_RozvrhZaznam() { Popis = PopisTriedy(); }

// Overwrites the name and the columns of ZoSyntetickeho, including values the user has already
// typed, so it belongs to the moment the number is entered and not to the save.
void TCIS_RozvrhZaznam::PrevezmiZoSyntetickeho() {
  try {
    TSYS_DataSet q(Hlavicka.Connection());
    q.SQL = Popis.Citanie(QStringLiteral("subjekty.refer = :refer"));
    // The first three characters decide: "311200" reads the account "311...".
    q.SetParam(QStringLiteral("refer"), Ucet().left(3) + QStringLiteral("..."));
    q.Open();
    if (q.IsEmpty())
      return;
    Pole("nazov").SetAsString(q.FieldByName(QStringLiteral("nazov")).AsString());
    for (const QString& s : ZoSyntetickeho())
      Hlavicka.FieldByName(s).SetValue(q.FieldByName(s).Value());
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri načítaní syntetického účtu, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
  }
}

// Goes one level up by turning the last character before the dots into a dot as well. "311200" has
// no dot and gives "311..."; there p = 3 and n = 3, so the next parent is two characters and four
// dots, "31....". From that, p = 2 and n = 4 give "3.....", where n = 5 ends the climb with an
// empty string.
QString TCIS_RozvrhZaznam::Nadradeny(const QString& sUcet) {
  const int p = int(sUcet.indexOf(QLatin1Char('.')));
  if (p < 0)
    return sUcet.left(3) + QStringLiteral("...");
  const int n = int(sUcet.size()) - p;
  return n >= 5 ? QString() : sUcet.left(p - 1) + QString(n + 1, QLatin1Char('.'));
}

bool TCIS_RozvrhZaznam::JeSynteticky(const QString& sUcet) {
  // The length is tested first because at(2) needs a third character. "311..." passes; "31...."
  // fails, as its third character is already a dot.
  return sUcet.size() >= 6 && sUcet.at(2) != QLatin1Char('.') && sUcet.mid(3, 3) == QLatin1String("...");
}

// Static, so it has no open record to look at: the protection is asked for by the number of the
// record to be deleted.
bool TCIS_RozvrhZaznam::MozeVymazat(int nCislo) {
  try {
    if (GetTriedaVarS(nTriedaRozvrh, nCislo, QStringLiteral("ochrana")).trimmed() == QLatin1String("A")) {
      SYS_Error->SetFail(QStringLiteral("Záznam nie je povolené vymazať !"));
      return false;
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

// The defaults of a new account: flags off, no open-item kind, valid from the year in sRok.
// FKontrola refuses a starting year below 1, so this value lets an account be saved even when no
// synthetic account supplied one.
bool TCIS_RozvrhZaznam::FAfterReset() {
  for (const QString& s : aDimenzie + QStringList{QStringLiteral("ochrana"), QStringLiteral("aktivum"),
                                                  QStringLiteral("danovy"), QStringLiteral("p_doklad")})
    Hlavicka.FieldByName(s).SetAsString(QStringLiteral("N"));
  Pole("platnost_od").SetAsInteger(SYS_Global->sRok.toInt());
  Pole("zaokr_euro").SetAsString(QStringLiteral("M"));
  Pole("saldokonto").SetAsString(QString());
  return true;
}

bool TCIS_RozvrhZaznam::FCanEdit(bool bPolozka) {
  (void)bPolozka;
  const QString sUcet = Ucet();
  // A protected synthetic account gets through here so that its flags can be changed; its number
  // is still held, by the comparison with the stored one in FKontrola.
  if (JeSynteticky(sUcet) || Pole("ochrana").AsString().trimmed() != QLatin1String("A"))
    return true;
  sCanEditMessage = QStringLiteral("Účet \"") + sUcet + QStringLiteral("\" nie je možné opravovať !");
  return false;
}

// Asks the database and not Hlavicka, whose number field may already hold what the user has just
// typed.
QStringList TCIS_RozvrhZaznam::UlozenyUcet() const {
  const TSYS_Result r = Hlavicka.Connection()->Exec(
      QStringLiteral("SELECT r.ochrana, s.refer FROM ksz.uctovny_rozvrh r "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu WHERE r.cislo_subjektu = :cs"),
      {{QStringLiteral("cs"), nCislo_subjektu}});
  if (r.RowCount() == 0)
    return {};
  return {r.AsString(0, 0).trimmed(), r.AsString(0, 1).trimmed()};
}

bool TCIS_RozvrhZaznam::UcetExistuje(const QString& sUcet) const {
  return Hlavicka.Connection()
             ->Exec(QStringLiteral("SELECT 1 FROM ksz.uctovny_rozvrh r JOIN ksz.subjekty s "
                                   "ON s.cislo_subjektu = r.cislo_subjektu WHERE s.refer = :refer"),
                    {{QStringLiteral("refer"), sUcet}})
             .RowCount() > 0;
}

// The first failed check ends the control and names the field concerned. The checks on the typed
// values come first, the ones that query the database last, so those can rely on a number of at
// least six characters with well-formed dots.
bool TCIS_RozvrhZaznam::FKontrola() {
  // The number is checked as the register will store it.
  const QString sUcet = WithoutApostrophes(Ucet());
  // Written back so that the checks below and the save work with the same text.
  Pole("refer").SetAsString(sUcet);
  const QString sRefer = QStringLiteral("refer");
  if (sUcet.isEmpty())
    return Odmietni(QStringLiteral("Číslo účtu je povinný údaj !"), sRefer);
  if (Pole("nazov").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Názov účtu je povinný údaj !"), QStringLiteral("nazov"));
  if (sUcet.size() < 6)
    return Odmietni(QStringLiteral("Číslo účtu musí mať dľžku 6 znakov!"), sRefer);
  // The validity comes with the number from the synthetic account.
  if (Pole("platnost_od").AsInteger() < 1)
    return Odmietni(QStringLiteral("Platnosť od je povinný údaj !"), sRefer);
  // From the first dot on there may be nothing but dots, at least three of them, with something in
  // front. "31...." has p = 2 and n = 4 and passes; "31.2.." fails because its tail is not all
  // dots, "3112.." because n = 2, and "......" because nothing precedes the dots.
  const int p = int(sUcet.indexOf(QLatin1Char('.')));
  if (p >= 0) {
    const int n = int(sUcet.size()) - p;
    if (sUcet.mid(p) != QString(n, QLatin1Char('.')) || sUcet == QLatin1String("......") || n < 3)
      return Odmietni(QStringLiteral("Neplatné číslo účtu !"), sRefer);
  }
  try {
    const QStringList aUlozeny = UlozenyUcet();
    // Applies to an already stored account that is protected in the database, whatever the open
    // record says; a new one has an empty list and skips this.
    if (!aUlozeny.isEmpty() && aUlozeny[0] == QLatin1String("A") && aUlozeny[1] != sUcet)
      return Odmietni(QStringLiteral("Na zázname \"") + aUlozeny[1] +
                          QStringLiteral("\" nie je povolené zmeniť číslo účtu !"),
                      sRefer);
    // A branch therefore has to be created from the top: "3.....", "31....", "311..." and then
    // "311200". A class has an empty parent and needs none.
    const QString sNadradeny = Nadradeny(sUcet);
    if (!sNadradeny.isEmpty() && !UcetExistuje(sNadradeny))
      return Odmietni(QStringLiteral("Nadradený syntetický účet \"") + sNadradeny + QStringLiteral("\" neexistuje !"),
                      sRefer);
  } catch (...) {
    // When the stored data cannot be read, the rules are unproven and the account is refused.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  return true;
}

// Accounts without a dot have nothing under them and finish at once. For the others a failure of
// the transfer makes this step return false; EAbort is caught first so that no second message is
// added to the one already reported.
bool TCIS_RozvrhZaznam::FAfterUpdate() {
  const QString sUcet = Ucet();
  if (!sUcet.contains(QLatin1Char('.')))
    return true;
  try {
    PrenesPriznaky(sUcet);
  } catch (const EAbort&) {
    return false; // the refused account's save said why
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  SYS_Error->SetInfo(QStringLiteral("Dodatková analytika účtov \"") + sUcet + QStringLiteral("\" bola zmenená !"));
  return true;
}

// The accounts under the saved one are locked for the rest of the save, so that two
// users saving accounts of one branch follow each other. The prefix is compared as
// text, never as a LIKE pattern: a wildcard typed in a number matches only itself.
void TCIS_RozvrhZaznam::PrenesPriznaky(const QString& sUcet) {
  // The text before the first dot selects the whole branch: "31...." gives "31", which finds
  // "311..." and "311200" alike. The saved account matches its own prefix too, hence the exclusion
  // by its number in the query.
  const QString sPrefix = sUcet.left(sUcet.indexOf(QLatin1Char('.')));
  const TSYS_Result r = Hlavicka.Connection()->Exec(
      QStringLiteral("SELECT r.cislo_subjektu FROM ksz.uctovny_rozvrh r "
                     "LEFT OUTER JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu "
                     "WHERE left(s.refer, length(:prefix)) = :prefix AND r.cislo_subjektu <> :cs "
                     "ORDER BY r.cislo_subjektu FOR UPDATE OF r"),
      {{QStringLiteral("prefix"), sPrefix}, {QStringLiteral("cs"), nCislo_subjektu}});
  // A dotted account with nothing under it yet is a normal case, not an error.
  if (r.RowCount() == 0)
    return;
  // One record object serves the whole loop; FRetrieve loads the next account into it.
  const std::unique_ptr<TSYS_Zaznam> pUcet = CreateTriedaZaznam(nTriedaRozvrh);
  for (int i = 0; i < r.RowCount(); ++i) {
    if (!pUcet->FRetrieve(int(r.AsInteger(i, 0))))
      throw EAbort();
    // The accounts are changed through their record and not by one UPDATE statement, so the
    // record's own saving runs for them too. Name and validity are not in aPrenasane and stay as
    // they were.
    pUcet->Hlavicka.Edit();
    for (const QString& s : aPrenasane)
      pUcet->Hlavicka.FieldByName(s).SetValue(Hlavicka.FieldByName(s).Value());
    // The first account that cannot be saved stops the loop; FAfterUpdate turns the exception into
    // a false result.
    if (!pUcet->FUpdate(true))
      throw EAbort();
  }
}

KOLMAR_REGISTER_ZAZNAM(TCIS_RozvrhForm, TCIS_RozvrhZaznam);
