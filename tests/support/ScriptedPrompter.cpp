/*
 * Stands in for the user in tests. The object makes itself the global prompter for its lifetime; a
 * test fills the answer queues beforehand, the code under test asks, and each question is logged
 * and takes an answer from its queue. A question without an answer fails the test but still
 * returns a cancelling or negative reply, so the code under test can go on.
 */
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

// There is one global prompter, so a second instance would replace the first, and its destructor
// would restore the default, not the first.
TScriptedPrompter::TScriptedPrompter() { SetSYS_Prompter(this); }

TScriptedPrompter::~TScriptedPrompter() {
  // Uninstalled before the members go, so the global pointer never refers to a dead object. The
  // leftovers are then reported with ADD_FAILURE, which records a failure without throwing or
  // returning, so one run lists them all.
  SetSYS_Prompter(nullptr);
  for (const auto& e : aExpected)
    ADD_FAILURE() << "question not asked: " << e.first.toStdString();
  for (const QString& s : aSaveFiles)
    ADD_FAILURE() << "save-file question not asked: " << s.toStdString();
  if (!aPeriods.isEmpty())
    ADD_FAILURE() << aPeriods.size() << " period choices not asked";
}

void TScriptedPrompter::Expect(const QString& sContains, TAnswer nAnswer) {
  aExpected.append({sContains, nAnswer});
}

void TScriptedPrompter::Message(TMsgKind kind, const QString& sText) {
  // A second session on a thread of its own reports here too.
  const std::lock_guard<std::mutex> zamok(mSpravy);
  aMessages.append({kind, sText});
}

TAnswer TScriptedPrompter::Question(const QString& sText, bool, TAnswer) {
  // Logged first, then the hook, then the search: the hook already sees the question in
  // aQuestions, and an Expect it adds still counts for this question.
  aQuestions.append(sText);
  if (fPriOtazke)
    fPriOtazke();
  // The first entry whose text fits wins, not simply the head of the queue: with "Save" and
  // "Delete" expected, the question "Delete it?" takes the second and leaves the first waiting.
  // Each entry answers once, so a question asked twice needs two.
  for (int i = 0; i < aExpected.size(); ++i) {
    if (sText.contains(aExpected[i].first)) {
      // Copied before removeAt destroys the entry.
      const TAnswer a = aExpected[i].second;
      aExpected.removeAt(i);
      return a;
    }
  }
  ADD_FAILURE() << "unexpected question: " << sText.toStdString();
  return TAnswer::Cancel;
}

TAnswer TScriptedPrompter::WarningQuestion(const QString& sText, TAnswer nDefault) {
  aWarningQuestions.append(sText);
  // Shares the queue and the hook of Question, so the text lands in aQuestions as well.
  return Question(sText, false, nDefault);
}

QString TScriptedPrompter::SaveFileName(const QString& sTitle, const QString& sFileName, const QString& sFilter,
                                        const QString&) {
  // Logged before the queue is checked, so an unexpected question is kept too.
  aSaveQuestions.append(sTitle + QLatin1Char('|') + sFileName + QLatin1Char('|') + sFilter);
  if (aSaveFiles.isEmpty()) {
    ADD_FAILURE() << "unexpected save-file question: " << sTitle.toStdString();
    // An empty path means cancelled; a test that wants a cancel without a failure queues an empty
    // string.
    return QString();
  }
  return aSaveFiles.takeFirst();
}

QString TScriptedPrompter::OpenFileName(const QString& sTitle, const QString& sFileName, const QString& sFilter) {
  aOpenQuestions.append(sTitle + QLatin1Char('|') + sFileName + QLatin1Char('|') + sFilter);
  if (aOpenFiles.isEmpty()) {
    ADD_FAILURE() << "unexpected open-file question: " << sTitle.toStdString();
    return QString();
  }
  return aOpenFiles.takeFirst();
}

QString TScriptedPrompter::FolderName(const QString& sTitle, const QString& sFolder) {
  aFolderQuestions.append(sTitle + QLatin1Char('|') + sFolder);
  if (aFolders.isEmpty()) {
    ADD_FAILURE() << "unexpected folder question: " << sTitle.toStdString();
    return QString();
  }
  return aFolders.takeFirst();
}

// Unlike the path questions, cancel is nullopt here, so an empty text can be queued as a real
// input.
std::optional<QString> TScriptedPrompter::InputText(const QString& sTitle, const QString& sPrompt,
                                                    const QString& sDefault) {
  aInputQuestions.append(sTitle + QLatin1Char('|') + sPrompt + QLatin1Char('|') + sDefault);
  if (aInputs.isEmpty()) {
    ADD_FAILURE() << "unexpected input box: " << aInputQuestions.constLast().toStdString();
    return std::nullopt;
  }
  return aInputs.takeFirst();
}

bool TScriptedPrompter::FirstPeriod(const QString& sFirst, const QString& sSecond) {
  aPeriodQuestions.append(sFirst + QLatin1Char('|') + sSecond);
  if (aPeriods.isEmpty()) {
    ADD_FAILURE() << "unexpected period choice: " << aPeriodQuestions.constLast().toStdString();
    // The same value as choosing the second period.
    return false;
  }
  return aPeriods.takeFirst();
}

QStringList TScriptedPrompter::SpravyOd(qsizetype& nPrecitane) const {
  QStringList a;
  // The caller's counter is the loop variable, so it ends at the message count. With three
  // messages and a counter of 1 the last two are returned and the counter becomes 3; calling again
  // returns an empty list.
  for (; nPrecitane < aMessages.size(); ++nPrecitane) {
    const TMessage& m = aMessages[nPrecitane];
    a << (m.kind == TMsgKind::Fail      ? QStringLiteral("E: ")
          : m.kind == TMsgKind::Warning ? QStringLiteral("W: ")
                                        : QStringLiteral("I: ")) +
             m.sText;
  }
  return a;
}
