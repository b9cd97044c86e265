// A UserDialogs that answers from queues set up by the test and remembers
// every box it was asked to show. An empty queue answers Cancel (or an empty
// file name, i.e. a cancelled dialog).
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>

#include "UserDialogs.h"

class FakeDialogs : public UserDialogs {
public:
    std::deque<Answer> confirmAnswers;
    std::deque<QString> openNames;
    std::deque<QString> saveNames;
    // Every box as "kind: message", in order.
    QStringList shown;
    int openDialogs = 0;
    int saveDialogs = 0;

    void ShowError(const QString& message) override { shown << "error: " + message; }
    void ReportFailure(const QString& message) override { shown << "failure: " + message; }
    Answer Confirm(const QString& message) override {
        shown << "confirm: " + message;
        return Next(confirmAnswers, Answer::Cancel);
    }
    void Information(const QString& message) override { shown << "information: " + message; }
    bool AskYesNo(const QString& message) override {
        shown << "yes/no: " + message;
        return Next(confirmAnswers, Answer::No) == Answer::Yes;
    }
    QString OpenFileName(const QString&) override {
        ++openDialogs;
        return Next(openNames, QString());
    }
    QString SaveFileName(const QString&) override {
        ++saveDialogs;
        return Next(saveNames, QString());
    }
    void RunModal(QDialog& dialog) override { shown << "modal: " + dialog.windowTitle(); }
    bool AskPrinter(QPrinter&) override { return false; }

private:
    template <typename T>
    static T Next(std::deque<T>& queue, T otherwise) {
        if (queue.empty()) return otherwise;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};
