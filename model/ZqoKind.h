#pragma once
// A channel or unit kind whose own attributes are the rows of Node::Fields(),
// read, written and copied after those of Base.
#include "model/ChannelInfo.h"
#include "model/ZqoChnl.h"
#include "model/ZqoFieldTable.h"

namespace Zqo {

template <class Node, class Record, class Base>
class ZqoKind : public Base {
public:
    typedef ZqoFieldTable<Node, Record> Table;

protected:
    // Node::Fields() once per kind, looked up inline.
    static const Table& Rows()
    {
        static const Table& t = Node::Fields();
        return t;
    }
    const ZqoAttrTable& Attrs() const override { return Rows().Attrs(); }
    void ReadOwn(int i, const ZqoElemAttr& a) override { ReadOwnOf(i, a, false); }
    // The same for an attribute of a padded tree or not.
    void ReadOwnOf(int i, const ZqoElemAttr& a, bool padded)
    {
        if (!Rows().Read(Self(), i, a, padded))
            Base::ReadOwn(i, a);
    }
    void ReadOwnDone(const ZqoAttrSeen& seen) override
    {
        Base::ReadOwnDone(seen);
        Rows().ResetAbsent(Self(), seen);
    }
    void WriteOwn(pugi::xml_node e) const override
    {
        Base::WriteOwn(e);
        Rows().Write(Self(), e);
    }
    void CopyOwn(const typename Base::KindRoot& other) override
    {
        Base::CopyOwn(other);
        if (const Node* o = dynamic_cast<const Node*>(&other))
            Rows().Copy(Self(), *o);
    }

    Node& Self() { return static_cast<Node&>(*this); }
    const Node& Self() const { return static_cast<const Node&>(*this); }
};

// A channel kind: its rows also go to and come from records of type Record.
template <class Node, class Record, class Base = ZqoChnl>
class ZqoChnlKind : public ZqoKind<Node, Record, Base> {
public:
    // Whether a record takes the kind's fields (get) or gives them (!get); Node may hide it.
    bool RecordFits(const ChannelInfo&, bool /*get*/) const { return true; }

protected:
    // The kind's names read inline, by this kind's rows and then its base's.
    int ReadElement(const ZqoElem& element) override
    {
        const bool padded = element.Padded();
        return this->ReadWith(element, [this, padded](int i, const ZqoElemAttr& a) {
            ZqoKind<Node, Record, Base>::ReadOwnOf(i, a, padded);
        });
    }
    void GetOwn(ChannelInfo* record) const override
    {
        Base::GetOwn(record);
        Record* r = dynamic_cast<Record*>(record);
        if (r && this->Self().RecordFits(*record, true))
            ZqoKind<Node, Record, Base>::Rows().Get(this->Self(), *r);
    }
    void SetOwn(const ChannelInfo* record) override
    {
        Base::SetOwn(record);
        const Record* r = dynamic_cast<const Record*>(record);
        if (r && this->Self().RecordFits(*record, false))
            ZqoKind<Node, Record, Base>::Rows().Set(this->Self(), *r);
    }
};

} // namespace Zqo
