#pragma once
#include <QString>

// Some failures only a user without root's rights meets (a folder or a
// file the user may not read); tests run as root in CI. Such a test row
// runs again in a copy of the test program as the user "nobody":
//
//   if (runningAsRoot()) {
//       const RerunResult r = rerunAsNobody();
//       QVERIFY2(r.passed, qPrintable(r.output));
//       return;
//   }
//   ... the row itself ...
bool runningAsRoot();

struct RerunResult {
    bool passed = false;
    QString output;
};

// Runs the current test function's current row as uid and gid 65534.
RerunResult rerunAsNobody();
