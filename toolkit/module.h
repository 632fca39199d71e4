#pragma once

#include <QString>

class QObject;

namespace quiravel::toolkit {

// The instance of one of the program's own modules (a Qt plugin such as the sound device or the
// selection probe), loaded the first time it is asked for and kept, with its loader, until the
// program ends: what it makes may live that long. Looked for beside the program (the build tree),
// in the program's library folder once installed, and in the folders of the library paths. Null
// when it is found nowhere or does not load; `error` then says why. Asked again for a module that
// did not load, it tries again.
QObject* LoadModule(const QString& fileName, QString& error);

} // namespace quiravel::toolkit
