#pragma once
// The device the configuration tool is started for: the keys "DevIP:",
// "DevPort:", "UserName:", "Password:" and "DevType:" of its one argument,
// in any order; a value runs to the next key (so it may hold blanks). The
// password comes from the environment, never from the argument.
#include <QString>

struct DevSystemCfgArgs {
    QString address;
    int port = 0;
    QString user;
    QString password;
    int devType = 0;
    bool hasAddress = false;
    // False when the argument names no key at all.
    bool valid = false;

    static DevSystemCfgArgs Parse(const QString& argument, const QString& passwordFromEnvironment);
    // 1 NVR, 2 DVR, 3 IPC, else "Unknown".
    static QString TypeText(int devType);
};
