/*
 * Reads the navigation pane's trees from the catalogue tables and writes favourites, recent
 * folders and folder changes back. The readers run one sorted query each and fold its flat rows
 * into nested nodes, with folder numbers positive and function numbers negated throughout. The
 * writers pass a read-only check first, then turn a raised EKolmar into a failure reported through
 * SYS_Error. Renaming and copying a folder run in a transaction, because the check for a free name
 * and the write that follows belong together. The statements written here go through the
 * connection of SYS_ConnectionForm, which must exist before they run.
 */
#include "system/data/navigation/SYS_Navigation.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/navigation/SYS_Folders.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QStringList>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// The kind of the menu tree that holds functions instead of folders.
constexpr int nTypFunkcie = 8;

// True means "stop": the warning is already set and the caller only has to return. The text is
// taken as UTF-8 bytes, so its Slovak letters survive.
bool Refuse(const char* sText) {
  if (!SYS_Global->bReadOnly)
    return false;
  SYS_Error->SetWarning(QString::fromUtf8(sText));
  return true;
}

// Another folder named sNazov (letter case and trailing blanks ignored); its row
// stays locked for the rest of the transaction. nOkrem 0 excludes none.
bool MenoObsadene(const QString& sNazov, int nOkrem) {
  return Work()
             .Exec(QStringLiteral("SELECT cislo_zlozky FROM ksz.zlozky "
                                  "WHERE lower(rtrim(nazov)) = lower(rtrim(:nazov)) AND cislo_zlozky <> :okrem "
                                  "FOR UPDATE"),
                   {{QStringLiteral("nazov"), sNazov}, {QStringLiteral("okrem"), nOkrem}})
             .RowCount() > 0;
}

const char* const sMenoExistuje = "Zložka s takýmto názvom už existuje !";

} // namespace

// Builds three levels in one pass: a module or kind number that differs from the previous row's
// opens a new node. This depends on the ORDER BY, since scattered rows of one kind would open
// several nodes for it. Rows (module 1, kind 3, folder 5), (1, 3, folder 6) and (1, 8, function 2)
// give one module with two kinds, the first holding 5 and 6, the second -2.
QList<TSYS_NavNode> TSYS_Navigation::Strom() {
  // Functions (kind 8) are always listed, folders only when offered. Kinds and
  // entries keep the catalogue order: by kind name, then by the entry's name.
  const TSYS_Result r = Work().Exec(QStringLiteral(
      "SELECT modul.cislo_modulu AS modul_cislo, modul.nazov AS modul_nazov, "
      "  typ_zlozky.cislo_typu AS typ_zlozky_cislo, typ_zlozky.nazov AS typ_zlozky_nazov, "
      "  CASE WHEN coalesce(funkcie.cislo_funkcie, 0) > 0 AND typ_zlozky.cislo_typu = 8 THEN 0 "
      "       ELSE coalesce(zlozky.cislo_zlozky, 0) END AS cislo_zlozky, "
      "  zlozky.nazov AS zlozky_nazov, "
      "  CASE WHEN coalesce(zlozky.cislo_zlozky, 0) > 0 AND typ_zlozky.cislo_typu <> 8 THEN 0 "
      "       ELSE coalesce(funkcie.cislo_funkcie, 0) END AS cislo_funkcie, "
      "  funkcie.nazov AS funkcie_nazov "
      "FROM ksz.strom "
      "LEFT OUTER JOIN ksz.modul modul ON modul.cislo_modulu = ksz.strom.modul "
      "LEFT OUTER JOIN ksz.typ_zlozky typ_zlozky ON typ_zlozky.cislo_typu = ksz.strom.typ "
      "LEFT OUTER JOIN ksz.zlozky zlozky ON zlozky.cislo_zlozky = ksz.strom.zlozka "
      "LEFT OUTER JOIN ksz.funkcie funkcie ON funkcie.cislo_funkcie = ksz.strom.zlozka "
      "WHERE (typ_zlozky.cislo_typu = 8) OR ((typ_zlozky.cislo_typu <> 8) AND (zlozky.neponukat = 'N')) "
      "ORDER BY modul.cislo_modulu, typ_zlozky.nazov, typ_zlozky.cislo_typu, zlozky.nazov, funkcie.nazov, "
      "  ksz.strom.zlozka"));
  // Columns are found by their aliases, so the SELECT list may be reordered, but renaming an alias
  // must be repeated here.
  const int cModul = r.Column(QStringLiteral("modul_cislo")), cModulNazov = r.Column(QStringLiteral("modul_nazov"));
  const int cTyp = r.Column(QStringLiteral("typ_zlozky_cislo")), cTypNazov = r.Column(QStringLiteral("typ_zlozky_nazov"));
  const int cZlozka = r.Column(QStringLiteral("cislo_zlozky")), cZlozkaNazov = r.Column(QStringLiteral("zlozky_nazov"));
  const int cFunkcia = r.Column(QStringLiteral("cislo_funkcie")), cFunkciaNazov = r.Column(QStringLiteral("funkcie_nazov"));

  QList<TSYS_NavNode> aStrom;
  // Both pointers aim at the last element of a list that may move its elements when it grows. They
  // stay valid because every append to such a list is followed at once by taking the pointer
  // again.
  TSYS_NavNode* pModul = nullptr; // null while the rows belong to no module
  TSYS_NavNode* pTyp = nullptr;
  qint64 nModul = 0, nTyp = 0, nZlozka = 0, nFunkcia = 0;
  for (int i = 0; i < r.RowCount(); ++i) {
    if (r.AsInteger(i, cModul) != nModul) {
      nModul = r.AsInteger(i, cModul);
      pModul = nullptr;
      if (nModul > 0) {
        aStrom.append({r.AsString(i, cModulNazov), 0, nImgModul, {}});
        pModul = &aStrom.last();
      }
      // Without this reset, kind 3 of module 2 coming right after kind 3 of module 1 would look
      // unchanged and get no node of its own.
      nTyp = nZlozka = nFunkcia = 0;
      pTyp = nullptr;
    }
    if (r.AsInteger(i, cTyp) != nTyp) {
      nTyp = r.AsInteger(i, cTyp);
      pTyp = nullptr;
      if (nTyp > 0 && pModul) {
        pModul->aChildren.append({r.AsString(i, cTypNazov), 0, nImgTyp, {}});
        pTyp = &pModul->aChildren.last();
      }
      // The same entry may stand under two neighbouring kinds; forgetting the last numbers keeps
      // its second appearance from being skipped as a repeat.
      nZlozka = nFunkcia = 0;
    }
    // The same entry twice in a row appears once.
    if (r.AsInteger(i, cZlozka) == nZlozka && r.AsInteger(i, cFunkcia) == nFunkcia)
      continue;
    // Comparing with the previous row alone is enough, because the query sorts by the entry's
    // names and then its number, which brings repeats together.
    nZlozka = r.AsInteger(i, cZlozka);
    nFunkcia = r.AsInteger(i, cFunkcia);
    // A row without a module or without a kind has no parent node and is left out.
    if (!pTyp)
      continue;
    // A tree entry's number is joined to folders and functions alike, so 5 may match one of each.
    // The CASE expressions in the query settle it: under kind 8 the folder number becomes 0 and
    // the node gets -5, under another kind the function number becomes 0 and the node gets 5.
    if (nTyp == nTypFunkcie) {
      if (nFunkcia > 0)
        pTyp->aChildren.append({r.AsString(i, cFunkciaNazov), int(-nFunkcia), nImgFunkcia, {}});
    } else if (nZlozka > 0) {
      pTyp->aChildren.append({r.AsString(i, cZlozkaNazov), int(nZlozka), nImgZlozka, {}});
    }
  }
  return aStrom;
}

// The sign of the stored number picks the name: 12 finds folder 12, while -12 is multiplied by -1
// and finds function 12. With no favourites there is no root node either.
QList<TSYS_NavNode> TSYS_Navigation::Oblubene() {
  const TSYS_Result r = Work().Exec(QStringLiteral(
      "SELECT ksz.oblubene.cislo_zlozky, zlozky.nazov AS nazov_zlozky, funkcie.nazov AS nazov_funkcie "
      "FROM ksz.oblubene "
      "LEFT OUTER JOIN ksz.zlozky zlozky ON zlozky.cislo_zlozky = ksz.oblubene.cislo_zlozky "
      "LEFT OUTER JOIN ksz.funkcie funkcie ON funkcie.cislo_funkcie = (ksz.oblubene.cislo_zlozky * (-1)) "
      "ORDER BY ksz.oblubene.poradie, ksz.oblubene.cislo_zlozky"));
  if (r.RowCount() == 0)
    return {};
  TSYS_NavNode root{QStringLiteral("Obľúbené"), 0, nImgModul, {}};
  for (int i = 0; i < r.RowCount(); ++i) {
    // A stored 0 would be neither a folder nor a function and adds no node.
    const int n = int(r.AsInteger(i, 0));
    if (n > 0)
      root.aChildren.append({r.AsString(i, 1), n, nImgZlozka, {}});
    else if (n < 0)
      root.aChildren.append({r.AsString(i, 2), n, nImgFunkcia, {}});
  }
  return {root};
}

// The limits include their last day: 2 to 8 days back is "Týždeň", 9 to 40 is "Mesiac", 41 and
// more is "Staršie". QDate::daysTo gives 0 when either date is invalid, so such a pair falls under
// "Dnes".
QString TSYS_Navigation::SkupinaNedavnych(const QDate& dDen, const QDate& dDnes) {
  const qint64 nDni = dDen.daysTo(dDnes);
  if (nDni < 0)
    return {};
  if (nDni == 0)
    return QStringLiteral("Dnes");
  if (nDni == 1)
    return QStringLiteral("Včera");
  if (nDni <= 8)
    return QStringLiteral("Týždeň");
  if (nDni <= 40)
    return QStringLiteral("Mesiac");
  return QStringLiteral("Staršie");
}

// All five groups are created first and the rows sorted into them, so the order of the groups does
// not depend on the data. Within a group the descending sort of the query keeps the newest on top.
QList<TSYS_NavNode> TSYS_Navigation::Nedavne() const {
  const TSYS_Result r = Work().Exec(QStringLiteral(
      "SELECT n.cislo_zlozky, zlozky.nazov AS zlozky_nazov, n.datum, CAST(localtimestamp AS date) AS dnes "
      "FROM ksz.nedavne n "
      "LEFT OUTER JOIN ksz.zlozky zlozky ON zlozky.cislo_zlozky = n.cislo_zlozky "
      "ORDER BY n.datum DESC, n.cislo_zlozky"));
  // Rows are matched to groups by text, so these must equal the texts SkupinaNedavnych returns; a
  // row whose text differs would vanish from the tree.
  static const char* const aSkupiny[] = {"Dnes", "Včera", "Týždeň", "Mesiac", "Staršie"};
  QList<TSYS_NavNode> aDni;
  for (const char* s : aSkupiny)
    aDni.append({QString::fromUtf8(s), 0, nImgDen, {}});
  for (int i = 0; i < r.RowCount(); ++i) {
    // Without a time of opening the row belongs to no day group.
    if (r.IsNull(i, 2))
      continue;
    // A set dDnes takes precedence over the server's date, which the query repeats in each row. A
    // day after it yields an empty text, which matches no group, so the row is not shown.
    const QString sSkupina =
        SkupinaNedavnych(r.AsDateTime(i, 2).date(), dDnes.isValid() ? dDnes : r.AsDate(i, 3));
    for (TSYS_NavNode& den : aDni)
      if (den.sText == sSkupina)
        den.aChildren.append({r.AsString(i, 1), int(r.AsInteger(i, 0)), nImgZlozka, {}});
  }
  // Groups can be dropped only now, when every row has had its chance to fill one.
  aDni.removeIf([](const TSYS_NavNode& den) { return den.aChildren.isEmpty(); });
  return aDni;
}

// This check and the two after it are not silent queries: each sets its warning when the session
// is read-only, so a caller that gets false need not add a message.
bool TSYS_Navigation::SmieMenitOblubene() { return !Refuse("Nemáte právo na zmenu obľúbených položiek !"); }

bool TSYS_Navigation::SmieMenitNedavne() { return !Refuse("Nemáte právo na vymazanie nedávnych položiek !"); }

bool TSYS_Navigation::SmieMenitZlozky() { return !Refuse("Nemáte právo na úpravu zložiek !"); }

// The number 0, which grouping nodes carry, is turned away without a message. The new position is
// the highest one plus 1, so 5 after 4; max() over an empty table still returns a row, which makes
// the first favourite 1. True also comes back when the favourite was there before.
bool TSYS_Navigation::PridatOblubene(int nCislo) {
  if (nCislo == 0 || !SmieMenitOblubene())
    return false;
  try {
    // The key decides: a favourite that is there already keeps its place.
    Work().Exec(QStringLiteral("INSERT INTO ksz.oblubene (cislo_zlozky, poradie) "
                               "SELECT :cislo, coalesce(max(poradie), 0) + 1 FROM ksz.oblubene "
                               "ON CONFLICT (cislo_zlozky) DO NOTHING"),
                {{QStringLiteral("cislo"), nCislo}});
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Pridanie do obľúbených nebolo úspešné !"), e.Text()));
    return false;
  }
}

// Removing a number that is not among the favourites changes nothing and still returns true.
bool TSYS_Navigation::VymazatOblubene(int nCislo) {
  if (!SmieMenitOblubene())
    return false;
  try {
    Work().Exec(QStringLiteral("DELETE FROM ksz.oblubene WHERE cislo_zlozky = :cislo"),
                {{QStringLiteral("cislo"), nCislo}});
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Vymazanie z obľúbených nebolo úspešné !"), e.Text()));
    return false;
  }
}

// With favourites 10, 20, 30, -4 at positions 1 to 4, the list {30, 10} makes 30 first and 10
// second; 20 and -4 are not in it and follow as 3 and 4. Only rows whose position changes are
// written, so -4 is left alone. Numbers without a stored row have no effect. A number belongs in
// aCisla once, as a repeat would give its row two candidate positions.
bool TSYS_Navigation::UlozPoradie(const QList<int>& aCisla) {
  if (!SmieMenitOblubene())
    return false;
  try {
    // One statement renumbers every row, so the order is never stored half-way.
    Work().Exec(QStringLiteral(
                    "UPDATE ksz.oblubene o SET poradie = c.nove "
                    "FROM (SELECT b.cislo_zlozky, "
                    "        row_number() OVER (ORDER BY z.ord NULLS LAST, b.poradie, b.cislo_zlozky) AS nove "
                    "      FROM ksz.oblubene b "
                    "      LEFT OUTER JOIN unnest(CAST(:zoznam AS integer[])) WITH ORDINALITY AS z(cislo, ord) "
                    "        ON z.cislo = b.cislo_zlozky) c "
                    "WHERE o.cislo_zlozky = c.cislo_zlozky AND o.poradie IS DISTINCT FROM c.nove"),
                {{QStringLiteral("zoznam"), IntArrayToSQLArray(aCisla)}});
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Presun v obľúbených nebol úspešný !"), e.Text()));
    return false;
  }
}

// Keeps one row per folder: opening it again only moves its time forward. Functions, with their
// negated numbers, are not recorded. False can therefore mean "skipped" as well as "failed", and
// only a failure is reported.
bool TSYS_Navigation::ZapisNedavne(int nZlozka) {
  // Opening a folder in a read-only session is no change the user asked for: no message.
  if (SYS_Global->bReadOnly || nZlozka <= 0)
    return false;
  try {
    Work().Exec(QStringLiteral("INSERT INTO ksz.nedavne (cislo_zlozky, datum) VALUES (:zlozka, localtimestamp) "
                               "ON CONFLICT (cislo_zlozky) DO UPDATE SET datum = EXCLUDED.datum"),
                {{QStringLiteral("zlozka"), nZlozka}});
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Zápis nedávnych položiek nebol úspešný !"), e.Text()));
    return false;
  }
}

// The whole list goes into one DELETE, so a failure removes none of the folders.
bool TSYS_Navigation::ZmazNedavne(const QList<int>& aZlozky) {
  if (!SmieMenitNedavne())
    return false;
  try {
    Work().Exec(QStringLiteral("DELETE FROM ksz.nedavne WHERE cislo_zlozky = ANY(CAST(:zoznam AS integer[]))"),
                {{QStringLiteral("zoznam"), IntArrayToSQLArray(aZlozky)}});
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Vymazanie nedávnych položiek nebolo úspešné !"), e.Text()));
    return false;
  }
}

bool TSYS_Navigation::ZmazVsetkyNedavne() {
  if (!SmieMenitNedavne())
    return false;
  try {
    Work().Exec(QStringLiteral("DELETE FROM ksz.nedavne"));
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Vymazanie nedávnych položiek nebolo úspešné !"), e.Text()));
    return false;
  }
}

// The class of the folder decides, not its number. The rename, copy and delete routines below do
// not consult this, so asking it first is up to the caller.
bool TSYS_Navigation::UpravitelnaZlozka(int nZlozka) {
  static const QList<int> aTriedy{23, 31, 32, 34, 35, 36, 37, 52};
  return aTriedy.contains(GetTriedaZlozky(nZlozka));
}

// An unknown folder is no error: bFound stays false and the texts stay empty, so callers that care
// must look at bFound.
TSYS_ZlozkaUdaje TSYS_Navigation::CitajZlozku(int nZlozka) {
  const TSYS_Result r =
      Work().Exec(QStringLiteral("SELECT nazov, maska, neponukat, jednoznacna_referencia, admin "
                                 "FROM ksz.zlozky WHERE cislo_zlozky = :zlozka"),
                  {{QStringLiteral("zlozka"), nZlozka}});
  TSYS_ZlozkaUdaje z;
  if (r.RowCount() == 0)
    return z;
  z.bFound = true;
  // The values are read by position and must follow the order of the SELECT list above.
  z.sNazov = r.AsString(0, 0);
  z.sMaska = r.AsString(0, 1);
  z.sNeponukat = r.AsString(0, 2);
  z.sJednoznacna = r.AsString(0, 3);
  z.sAdmin = r.AsString(0, 4);
  return z;
}

bool TSYS_Navigation::PremenujZlozku(int nZlozka, const QString& sNazov, const QString& sMaska,
                                     const QString& sNeponukat) {
  if (!SmieMenitZlozky())
    return false;
  // The lambda returns nothing; a name clash or a failed update is reported through SYS_Error
  // inside it, and the result of the call comes from RunInTransaction alone.
  return SYS_ConnectionForm->RunInTransaction(QStringLiteral("Premenovanie zložky nebolo úspešné !"), [&] {
    // The folder's own name is no clash: renaming may change the mask alone.
    if (MenoObsadene(sNazov, nZlozka))
      SYS_Error->SetFail(QString::fromUtf8(sMenoExistuje));
    else
      UpdateZlozka(nZlozka, sNazov, sMaska, sNeponukat); // reports its own failure
  });
}

int TSYS_Navigation::KopirujZlozku(int nVzor, const QString& sNazov, const QString& sMaska, const QString& sTyp,
                                   const QString& sModul) {
  if (!SmieMenitZlozky())
    return -1;
  // Stays -1 on each path that refuses the copy, so only CreateZlozka can supply a number.
  int nNova = -1;
  const bool bOk = SYS_ConnectionForm->RunInTransaction(QStringLiteral("Kopírovanie zložky nebolo úspešné !"), [&] {
      // The copy takes its sJednoznacna and sNeponukat from the template; name and mask come from
      // the caller.
      const TSYS_ZlozkaUdaje vzor = CitajZlozku(nVzor);
      // Passing 0 excludes no folder, so the template's own name counts as taken too.
      if (MenoObsadene(sNazov, 0)) {
        SYS_Error->SetFail(QString::fromUtf8(sMenoExistuje));
      } else {
        // The template's place: the tree entry under the kind and module the user copied it from.
        const TSYS_Result r = Work().Exec(
            QStringLiteral("SELECT ksz.strom.modul, ksz.strom.typ FROM ksz.strom "
                           "LEFT OUTER JOIN ksz.typ_zlozky typ_zlozky ON typ_zlozky.cislo_typu = ksz.strom.typ "
                           "LEFT OUTER JOIN ksz.modul modul ON modul.cislo_modulu = ksz.strom.modul "
                           "WHERE ksz.strom.zlozka = :vzor AND typ_zlozky.nazov = :typ AND modul.nazov = :modul"),
            {{QStringLiteral("vzor"), nVzor}, {QStringLiteral("typ"), sTyp}, {QStringLiteral("modul"), sModul}});
        // A folder may stand at several places in the tree. No match leaves no place to copy to,
        // and several would make the choice of row 0 arbitrary, so exactly one is required.
        if (r.RowCount() != 1)
          SYS_Error->SetFail(QStringLiteral("Nejednoznačné miesto starej zložky v navigátore !"));
        else
          nNova = CreateZlozka(sNazov, sMaska, nVzor, int(r.AsInteger(0, 0)), int(r.AsInteger(0, 1)),
                               vzor.sJednoznacna, vzor.sNeponukat); // reports its own failure
      }
  });
  // A number obtained inside the transaction counts only once the transaction has succeeded;
  // otherwise it would name a folder that was not kept.
  return bOk && nNova > 0 ? nNova : -1;
}

bool TSYS_Navigation::VymazZlozku(int nZlozka) {
  if (!SmieMenitZlozky())
    return false;
  // The question and the lookups stand inside the try as well, because CitajZlozku raises EKolmar
  // when its query fails.
  try {
    // No is the preset answer, and anything but Yes ends the routine without a message, so false
    // here does not imply a reported failure.
    if (SYS_Prompter().Question(QStringLiteral("Skutočne chcete vymazať zložku \"%1\" ?").arg(GetNazovZlozky(nZlozka)),
                                false, TAnswer::No) != TAnswer::Yes)
      return false;
    // Tested before DeleteZlozka is called, so a folder marked "A" is refused whether or not it
    // holds records.
    if (CitajZlozku(nZlozka).sAdmin == QLatin1String("A")) {
      SYS_Error->SetFail(QStringLiteral("Systémovú zložku nie je povolené vymazať !"));
      return false;
    }
    return DeleteZlozka(nZlozka); // refuses a folder with records and reports why
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Vymazanie zložky nebolo úspešné !"), e.Text()));
    return false;
  }
}
