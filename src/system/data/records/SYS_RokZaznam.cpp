/*
 * Loads one accounting year's row into a cached dataset and writes it back in a single transaction
 * guarded by the row's version. A successful FRetrieve has to come first, because it sets nRok and
 * nTS, which ReadTS and the version test in FUpdate rely on. FUpdate adopts a new version only
 * once its transaction has succeeded, so a failed save can be repeated against the old one.
 */
#include "system/data/records/SYS_RokZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/records/SYS_ZaznamPohlad.h"

#include <QRegularExpression>

namespace {

TSYS_Connection* Work() { return SYS_ConnectionForm ? &SYS_ConnectionForm->SQLConnect : nullptr; }

} // namespace

TSYS_RokZaznam::TSYS_RokZaznam(TSYS_Connection* pConnection)
    : Hlavicka(pConnection ? pConnection : Work(), QStringLiteral("Hlavicka")) {
  // With cached updates Post only fills the cache and ApplyUpdates does the writing, so
  // CancelUpdates can still bring back the stored values.
  Hlavicka.bCachedUpdates = true;
}

TSYS_RokZaznam::~TSYS_RokZaznam() = default;

void TSYS_RokZaznam::Vytvor() {
  if (!Popis.Prazdny())
    Popis.Vytvor(Hlavicka);
}

QString TSYS_RokZaznam::TableName() const {
  static const QRegularExpression reFrom(QStringLiteral("\\bFROM\\b"), QRegularExpression::CaseInsensitiveOption);
  QString sLine;
  for (const QString& s : Hlavicka.SQL)
    if (reFrom.match(s).hasMatch())
      sLine = s;
  // For "  FROM ksz.firma" nPos is 2 and the name starts at 7, giving "ksz.firma"; anything else
  // on that line would be taken along.
  const qsizetype nPos = sLine.indexOf(QStringLiteral("FROM "), 0, Qt::CaseInsensitive);
  return nPos < 0 ? QString() : sLine.mid(nPos + 5, 100).trimmed();
}

qint64 TSYS_RokZaznam::ReadTS(bool bLock) const {
  // A table name cannot be a bound parameter, so it is checked before it is joined into the
  // statement.
  const QString sTable = CheckedIdentifier(TableName());
  const QVariant v = Hlavicka.Connection()->Value(
      QStringLiteral("SELECT cast(") + sTable + QStringLiteral(".ts as bigint) ts FROM ") + sTable +
          QStringLiteral(" WHERE ") + sTable + QStringLiteral(".rok = :rok") +
          (bLock ? QStringLiteral(" FOR UPDATE") : QString()),
      {{QStringLiteral("rok"), nRok}});
  // A missing row gives 0, which differs from a nonzero nTS, so FUpdate refuses to save a row
  // deleted since it was loaded.
  return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

bool TSYS_RokZaznam::FRetrieve(int npRok) {
  TSYS_WaitCursor cursor;
  try {
    Hlavicka.Close();
    Hlavicka.SetParam(QStringLiteral("rok"), npRok);
    Hlavicka.Open();
    if (Hlavicka.IsEmpty())
      throw EKolmar(QStringLiteral("Záznam pre rok %1 ešte neexistuje, pravdepodobne nebola "
                                   "spustená uzávierka príslušného modulu !")
                        .arg(npRok));
    nTS = GetTS(Hlavicka);
    nRok = npRok;
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní záznamu pre rok %1 !").arg(npRok),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

// A failure before the row was posted leaves the typed values in the row; so does
// a failure of the database while writing, so that the user can correct and save
// again. Only a refusal of the after-update hook returns the row to its stored values.
bool TSYS_RokZaznam::FUpdate(bool bKontrola) {
  if (bKontrola && !(FKontrola() && (!pPohlad || pPohlad->FKontrola())))
    return false;
  TSYS_WaitCursor cursor;
  bool bPosted = false, bRevert = false;
  qint64 nNewTS = 0;
  const bool bOk = SYS_ConnectionForm->RunInTransaction(sChybaUlozenia, [&] {
    if (SYS_Global->bReadOnly)
      throw EKolmar(QStringLiteral("Nemáte právo na uloženie záznamu !"));
    // The lock lasts until the transaction ends, so nobody can change the row between this test
    // and the write.
    if (ReadTS(true) != nTS) {
      SYS_Error->SetInfo(QStringLiteral("Záznam už aktualizoval iný užívateľ !"));
      throw EKolmar(QStringLiteral("Uloženie záznamu nebolo úspešné !"));
    }
    if (Hlavicka.Editing()) {
      Hlavicka.Post();
      bPosted = true;
    }
    if (Hlavicka.UpdatesPending())
      Hlavicka.ApplyUpdates();
    if (!(FAfterUpdate() && (!pPohlad || pPohlad->FAfterUpdate()))) {
      bRevert = true;
      throw EKolmar(QStringLiteral("Chyba po uložení záznamu, pôvodné údaje boli obnovené !"));
    }
    // Read after the write and the hooks, still inside the transaction, so that the next save does
    // not mistake this save's own change for another user's.
    nNewTS = ReadTS(false);
    // A failure reported without an exception: the end rolls back.
    if (SYS_Error->Failed())
      throw EKolmar(QStringLiteral("Uloženie záznamu nebolo úspešné !"));
  });
  if (bOk) {
    nTS = nNewTS;
    Hlavicka.CommitUpdates();
    return true;
  }
  if (bRevert)
    Hlavicka.CancelUpdates();
  else if (bPosted && Hlavicka.Active() && !Hlavicka.Editing())
    Hlavicka.Edit(); // the posted values wait, in edit, for the next save
  return false;
}

void TSYS_RokZaznam::FCancel() {
  Hlavicka.Cancel();
  Hlavicka.CancelUpdates();
}
