#pragma once
#include "system/core/runtime/SYS_Prompter.h"

#include <QList>
#include <functional>
#include <mutex>
#include <QPair>

// A prompter for tests: keeps every message, answers questions from a queue and
// fails the test on a question nobody expected.
class TScriptedPrompter : public TSYS_Prompter {
public:
  TScriptedPrompter();  // installs itself
  ~TScriptedPrompter() override; // restores the default

  struct TMessage {
    TMsgKind kind;
    QString sText;
  };
  // The next question whose text contains sContains is answered with nAnswer.
  void Expect(const QString& sContains, TAnswer nAnswer);
  void Message(TMsgKind kind, const QString& sText) override;
  TAnswer Question(const QString& sText, bool bCancel, TAnswer nDefault) override;
  // Runs at every question before it is answered, so that a test can look at the
  // database while the question is open (what the asking code holds locked).
  std::function<void()> fPriOtazke;
  // Answered like any question; its text is also kept in aWarningQuestions.
  TAnswer WarningQuestion(const QString& sText, TAnswer nDefault) override;
  // Save-file questions take the next path of aSaveFiles (empty: cancelled); each
  // question is kept as "title|proposed name|filter".
  QString SaveFileName(const QString& sTitle, const QString& sFileName, const QString& sFilter,
                       const QString& sExt) override;
  QStringList aSaveFiles;
  QStringList aSaveQuestions;
  // Open-file questions take the next path of aOpenFiles (empty: cancelled); each
  // question is kept as "title|start|filter".
  QString OpenFileName(const QString& sTitle, const QString& sFileName, const QString& sFilter) override;
  QStringList aOpenFiles;
  QStringList aOpenQuestions;
  // Folder questions take the next folder of aFolders (empty: cancelled); each
  // question is kept as "title|start".
  QString FolderName(const QString& sTitle, const QString& sFolder) override;
  QStringList aFolders;
  QStringList aFolderQuestions;
  // Input boxes take the next text of aInputs (nullopt: cancelled); each box is kept
  // as "title|prompt|proposed".
  std::optional<QString> InputText(const QString& sTitle, const QString& sPrompt, const QString& sDefault) override;
  QList<std::optional<QString>> aInputs;
  QStringList aInputQuestions;

  // Period choices take the next answer of aPeriods (true: the first period); each
  // choice is kept as "first|second".
  bool FirstPeriod(const QString& sFirst, const QString& sSecond) override;
  QList<bool> aPeriods;
  QStringList aPeriodQuestions;

  QList<TMessage> aMessages;
  // The messages after the first nPrecitane, each as "E: text" (a failure), "W: text"
  // (a warning) or "I: text"; nPrecitane moves past them.
  QStringList SpravyOd(qsizetype& nPrecitane) const;
  QStringList aQuestions;
  QStringList aWarningQuestions;

private:
  QList<QPair<QString, TAnswer>> aExpected;
  std::mutex mSpravy;
};
