#pragma once
// An alarm-analysis component that keeps schemes and templates in memory,
// records the saves and deletions it is asked for, and hands its listener
// to the test; and helpers that answer the message boxes.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <cstring>
#include <functional>
#include <vector>

#include "components/AlarmAnalyse/AlarmConfig.h"
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/AlarmAnalyse/IAlarmListener.h"
#include "components/AlarmAnalyse/XMLAlarmParser.h"

namespace schemetest {

struct Saved {
    std::string name;
    int32_t templateId, status;
    uint64_t schemeId;
    std::string xml;
};

class AnalyseFake : public Wyn::IAlarmAnalyseComponent {
public:
    int Attach(const Wyn::HubComponents&) override { return 0; }
    void Detach() override {}
    int Init(Pavo::IPavoEntity*, Wyn::IDeviceInfoComponent*) override { return 0; }
    int UnInit() override { return 0; }
    int SetInitCallback(Wyn::IInitCallback*) override { return 0; }
    int AddListen(Wyn::IAlarmListener* l) override
    {
        listener = l;
        return 0;
    }
    int DeleteListen(Wyn::IAlarmListener* l) override
    {
        if (listener == l)
            listener = nullptr;
        return 0;
    }
    int InitAlarmScheme() override { return 0; }
    int GetTimeTemplateList(Wyn::TimeTemplateMap& out) override
    {
        out = templates;
        return templates.empty() ? -1 : 0;
    }
    int GetAlarmSchemeList(Wyn::SchemeInfoMap& out) override
    {
        out = list;
        return list.empty() ? -1 : 0;
    }
    int GetAlarmSchemeById(int32_t dbId, AlarmSchemeData* out) override
    {
        auto it = documents.find(dbId);
        if (it == documents.end())
            return -1;
        std::string text = it->second;
        return XMLAlarmParser(out).ParseBuffer(&text[0], int(text.size()) + 1, true) == 0 ? 0 : 1;
    }
    int GetAlarmConfigBySchemeName(const char* name, AlarmConfig* out) override
    {
        auto row = list.find(name);
        if (row == list.end())
            return -1;
        AlarmSchemeData data;
        if (GetAlarmSchemeById(row->second.nDBId, &data) != 0 || data.Links().empty() ||
            !data.Links().front()->GetTodo(0))
            return -1;
        const std::string& text = *data.Links().front()->GetTodo(0);
        return out->ParseBuffer(text.c_str(), int(text.size())) == 0 ? 0 : -1;
    }
    int SaveAlarmScheme(const char* name, int32_t templateId, int32_t status, const char*, uint64_t schemeId,
                        AlarmSchemeData* document) override
    {
        std::string xml;
        XMLAlarmParser::Print(document, ALARM_SECTION_ALL, xml);
        saves.push_back(Saved{name, templateId, status, schemeId, xml});
        return saveResult;
    }
    int DelAlarmScheme(int32_t dbId) override
    {
        deletes.push_back(dbId);
        return deleteResult;
    }
    int GetLinkVideoIds(const char*, int32_t, int64_t, std::list<std::string>&) override { return 0; }
    int QueryIvsbAlarmPic(int32_t, const char*, const char*, const char*) override { return 0; }
    int QueryAlarm(const Pavo::AlarmQueryCond*, int32_t, int32_t, const char*) override { return 0; }
    int ConfirmAlarm(const Pavo::ConfirmAlarmParam*) override { return 0; }
    int UnInitComponent() override { return 0; }
    int SetAnalyseEnable(bool) override { return 0; }

    void AddTemplate(int id, const char* name)
    {
        Pavo::TimeTemplateInfo t;
        t.nId = id;
        std::strncpy(t.szName, name, sizeof t.szName - 1);
        templates[id] = t;
    }
    void AddScheme(int dbId, const std::string& name, int status, int templateId, const std::string& xml)
    {
        Pavo::SchemeInfo e;
        e.nDBId = dbId;
        e.nStatus = status;
        e.nTemplateId = templateId;
        std::strncpy(e.szSchemeName, name.c_str(), sizeof e.szSchemeName - 1);
        list[name] = e;
        documents[dbId] = xml;
    }

    Wyn::TimeTemplateMap templates;
    Wyn::SchemeInfoMap list;
    std::map<int32_t, std::string> documents;
    std::vector<Saved> saves;
    std::vector<int32_t> deletes;
    int saveResult = 0;
    int deleteResult = 7;
    Wyn::IAlarmListener* listener = nullptr;
};

// A scheme document of one rule on a channel of the device.
inline std::string SchemeXml(uint64_t id, const std::string& name, int templateId, const std::string& device = "D1")
{
    const std::string sid = std::to_string(id);
    return "<Alarm><AlarmMetadata schemeID=\"" + sid + "\" templateID=\"" + std::to_string(templateId) +
           "\" schemeName=\"" + name + "\"><Other><![CDATA[about " + name + "]]></Other></AlarmMetadata>" +
           "<AlarmLink schemeID=\"" + sid +
           "\"><Todo><![CDATA[<AlarmConfig><Other><LoopCount value=\"3\"/><TimePeriod defaultlevel=\"2\" "
           "divide=\"0\"/></Other></AlarmConfig>]]></Todo></AlarmLink><AlarmEnable schemeID=\"" +
           sid + "\" ruleID=\"0\"><Type><AlarmType type=\"3\" baseType=\"motion\"/></Type><Object><Device id=\"" +
           device + "\"><Channel num=\"1\"/></Device></Object></AlarmEnable></Alarm>";
}

// While alive, answers every message box: OK, or Cancel for questions while
// cancelQuestions holds; keeps each text.
class BoxAnswerer {
public:
    BoxAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (auto* text = box->findChild<QLabel*>(QStringLiteral("m_txtMsg")))
                texts << text->text();
            if (onBox && onBox(box))
                return;
            auto* ok = box->findChild<QPushButton*>(QStringLiteral("m_btnOk"));
            auto* cancel = box->findChild<QPushButton*>(QStringLiteral("m_btnCancel"));
            if (cancelQuestions && cancel && !cancel->isHidden())
                cancel->click();
            else if (ok && !ok->isHidden())
                ok->click();
            else
                box->reject();
        });
        m_timer.start(5);
    }
    QStringList texts;
    bool cancelQuestions = false;
    // Answers a box itself when it returns true.
    std::function<bool(QDialog*)> onBox;

private:
    QTimer m_timer;
};

inline bool WaitUntil(const std::function<bool()>& pred, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace schemetest
