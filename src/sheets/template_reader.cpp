/*
 * Turns the database's XML into paper sizes and sheet templates. Each file goes through
 * documentOf, which checks that it parses and has the expected root, and then every matching child
 * element is read on its own. An Attributes object wraps one element and remembers its first
 * fault, so the reading functions can carry on with zeros and check failed() at the end. Faults of
 * inner elements are handed up to the template's Attributes with their own line, and become one
 * ReadProblem for that template. A faulty entry is left out while its neighbours are kept.
 */
#include "sheets/template_reader.h"

#include <optional>
#include <variant>

#include "sheets/lengths.h"
#include "sheets/xml_document.h"

namespace sheets {
namespace {

// More labels than this on one sheet is a broken count, not a sheet.
constexpr int mostLabels = 10000;

// Reads one element's attributes, keeping the first fault.
class Attributes {
public:
    // Only a reference is kept, so the element must outlive this object.
    explicit Attributes(const XmlElement& e) : e_(e) {}

    // For required attributes: nullptr means the fault has already been noted. An attribute that
    // is present but empty is returned as it is.
    const std::string* text(const char* key) {
        const std::string* value = e_.attribute(key);
        if (!value) fault(std::string("<") + e_.name + "> has no " + key);
        return value;
    }
    std::string textOr(const char* key, std::string fallback = {}) const {
        const std::string* value = e_.attribute(key);
        return value ? *value : fallback;
    }
    // A length of at least 0 (or of any sign when signed). An empty value is a missing one.
    double length(const char* key, std::optional<double> fallback = std::nullopt, bool anySign = false) {
        const std::string* value = e_.attribute(key);
        // With a fallback, an empty value quietly takes it; without one it is a fault and the
        // result is 0.
        if (!value || value->empty()) {
            if (!fallback) fault(std::string("<") + e_.name + "> has no " + key);
            return fallback.value_or(0);
        }
        std::optional<double> points = parseLength(*value);
        if (!points || (!anySign && *points < 0)) {
            fault(std::string(key) + "=\"" + *value + "\" is not a length");
            return 0;
        }
        return *points;
    }
    // On a fault the result may be 0 or less, so callers must look at failed() before relying on
    // it.
    double positiveLength(const char* key) {
        double points = length(key);
        if (!failed() && points <= 0) fault(std::string(key) + " must be larger than 0");
        return points;
    }
    // At most five digits are accepted, which keeps n under 100000 and clear of overflow before
    // the range check. "00012" is 12, while "123456", "-3" and "0" are faults.
    int count(const char* key) {
        const std::string* value = text(key);
        if (!value) return 0;
        int n = 0;
        bool digits = !value->empty() && value->size() <= 5;
        for (char c : *value) {
            if (c < '0' || c > '9') digits = false;
            if (digits) n = n * 10 + (c - '0');
        }
        if (!digits || n < 1 || n > mostLabels) {
            fault(std::string(key) + "=\"" + *value + "\" is not a count of labels");
            return 0;
        }
        return n;
    }

    bool failed() const { return !problem_.empty(); }
    const std::string& problem() const { return problem_; }
    int line() const { return line_; }
    // Later faults are ignored, as they are often consequences of the first. `at` is the line of
    // an inner element; 0 means this element's own line.
    void fault(std::string message, int at = 0) {
        if (!problem_.empty()) return;
        problem_ = std::move(message);
        line_ = at ? at : e_.line;
    }

private:
    const XmlElement& e_;
    std::string problem_;
    int line_ = 0;
};

struct ShapeKind {
    std::string_view element;
    LabelShape shape;
};
constexpr ShapeKind shapeKinds[] = {
    {"Label-rectangle", LabelShape::rectangle},
    {"Label-round", LabelShape::round},
    {"Label-ellipse", LabelShape::ellipse},
    {"Label-cd", LabelShape::cd},
};

const ShapeKind* shapeOf(const XmlElement& e) {
    for (const ShapeKind& k : shapeKinds)
        if (e.name == k.element) return &k;
    return nullptr;
}

// Fills in the label's shape and layouts. `a` must wrap the same element `e`, since the sizes are
// read through it and the faults of the children end up in it.
void readShape(const XmlElement& e, LabelShape shape, SheetTemplate& t, Attributes& a) {
    t.shape = shape;
    switch (shape) {
    case LabelShape::rectangle:
    case LabelShape::ellipse:
        t.labelWidth = a.positiveLength("width");
        t.labelHeight = a.positiveLength("height");
        if (shape == LabelShape::rectangle) t.cornerRadius = a.length("round", 0.0);
        break;
    case LabelShape::round:
    case LabelShape::cd:
        t.cornerRadius = a.positiveLength("radius");
        // A CD label may be cut to a card: its own width and height.
        t.labelWidth = a.length("width", 2 * t.cornerRadius);
        t.labelHeight = a.length("height", 2 * t.cornerRadius);
        if (shape == LabelShape::cd) t.holeRadius = a.length("hole");
        break;
    }
    // `waste` serves as the default for both directions: waste="5" with x_waste="2" gives 2 across
    // and 5 down.
    const double waste = a.length("waste", 0.0);
    t.xWaste = a.length("x_waste", waste);
    t.yWaste = a.length("y_waste", waste);
    // Children with other names are ignored, so unknown markup does not spoil a template.
    for (const XmlElement& child : e.children) {
        Attributes c(child);
        if (child.name == "Markup-margin") {
            t.markupMargin = c.length("size");
        } else if (child.name == "Layout") {
            LabelLayout l;
            l.nx = c.count("nx");
            l.ny = c.count("ny");
            // The first label in the paper's corner unless placed elsewhere.
            l.x0 = c.length("x0", 0.0, true);
            l.y0 = c.length("y0", 0.0, true);
            l.dx = c.length("dx", 0.0);
            l.dy = c.length("dy", 0.0);
            // A layout with a fault is not kept, as its counts may be 0.
            if (!c.failed()) t.layouts.push_back(l);
        }
        // Passing the child's line along makes the message point at the faulty child and not at
        // the label around it.
        if (c.failed()) return a.fault(c.problem(), c.line());
    }
    if (t.layouts.empty()) return a.fault("<" + e.name + "> has no <Layout>");
    // Each count can be in range while the sheet is not: nx 200 and ny 100 make 20000 labels.
    if (t.labelCount() > mostLabels) a.fault("more than " + std::to_string(mostLabels) + " labels on the sheet");
}

// Paper "Other" takes its size from the template's own width and height. Any other id must match
// one of the known papers exactly, including case, and the first match counts.
void readPaper(const std::vector<PaperSize>& papers, SheetTemplate& t, Attributes& a) {
    if (t.paper == "Other") {
        t.paperWidth = a.positiveLength("width");
        t.paperHeight = a.positiveLength("height");
        return;
    }
    for (const PaperSize& p : papers)
        if (p.id == t.paper) {
            t.paperWidth = p.width;
            t.paperHeight = p.height;
            return;
        }
    a.fault("the paper size \"" + t.paper + "\" is not known");
}

// The paper, the aliases and the label of a template that is not another's equivalent.
void readSheet(const XmlElement& e, const std::vector<PaperSize>& papers, SheetTemplate& t, Attributes& a) {
    // A missing size is already noted by text(), and the check below then keeps readPaper from
    // adding a misleading search for an empty id.
    if (const std::string* size = a.text("size")) t.paper = *size;
    if (!a.failed()) readPaper(papers, t, a);
    bool haveShape = false;
    for (const XmlElement& child : e.children) {
        // Stops at the first fault, because the template will be thrown away anyway.
        if (a.failed()) return;
        Attributes c(child);
        if (child.name == "Alias") {
            // An alias without a brand belongs to the template's own brand.
            std::string brand = c.textOr("brand", t.brand);
            if (const std::string* part = c.text("part")) t.aliases.push_back(brand + " " + *part);
        } else if (const ShapeKind* kind = shapeOf(child); kind && !haveShape) {
            // The first label of a template is its label; the database has no sheet with two.
            haveShape = true;
            // The label's faults land in c and reach the template through the check after this
            // chain.
            readShape(child, kind->shape, t, c);
        }
        if (c.failed()) a.fault(c.problem(), c.line());
    }
    // Also reached when the last child was faulty or the size was missing; fault() then keeps the
    // earlier message.
    if (!haveShape) a.fault("the template has no label");
}

std::optional<SheetTemplate> readTemplate(const XmlElement& e, const std::string& file,
                                          const std::vector<PaperSize>& papers, std::vector<ReadProblem>& problems) {
    Attributes a(e);
    SheetTemplate t;
    t.file = file;
    t.line = e.line;
    if (const std::string* brand = a.text("brand")) t.brand = *brand;
    if (const std::string* part = a.text("part")) t.part = *part;
    // `_description` wins whenever it is present, even if it is empty.
    t.description = a.textOr("_description", a.textOr("description"));
    if (!a.failed()) {
        // An equivalent gets no paper or layouts here, and the empty layouts are how
        // TemplateLibrary::resolve() recognises it. `equiv` holds only the part, so the sheet it
        // names is looked for under the same brand.
        if (const std::string* equiv = e.attribute("equiv"))
            t.equivalentOf = t.brand + " " + *equiv;
        else
            readSheet(e, papers, t, a);
    }
    if (!a.failed()) return t;
    std::string message = a.problem();
    // The name is put in front only when both halves are known; otherwise file and line have to
    // identify the template.
    if (!t.brand.empty() && !t.part.empty()) message = t.name() + ": " + message;
    problems.push_back({file, a.line(), std::move(message)});
    return std::nullopt;
}

// The root element when the file is well-formed and has the expected root, else a problem.
std::optional<XmlElement> documentOf(std::string_view xml, const std::string& file, std::string_view root,
                                     std::vector<ReadProblem>& problems) {
    std::variant<XmlElement, XmlError> parsed = parseXml(xml);
    if (const XmlError* error = std::get_if<XmlError>(&parsed)) {
        problems.push_back({file, error->line, error->message});
        return std::nullopt;
    }
    XmlElement& document = std::get<XmlElement>(parsed);
    if (document.name != root) {
        problems.push_back(
            {file, document.line, "<" + document.name + "> where <" + std::string(root) + "> was expected"});
        return std::nullopt;
    }
    // `document` is a reference into the variant, so without the move the whole element tree would
    // be copied.
    return std::move(document);
}

}  // namespace

std::string ReadProblem::describe() const { return file + ":" + std::to_string(line) + ": " + message; }

std::vector<PaperSize> readPaperSizes(std::string_view xml, const std::string& file,
                                      std::vector<ReadProblem>& problems) {
    std::vector<PaperSize> papers;
    std::optional<XmlElement> document = documentOf(xml, file, "Glabels-paper-sizes", problems);
    if (!document) return papers;
    for (const XmlElement& e : document->children) {
        if (e.name != "Paper-size") continue;
        Attributes a(e);
        PaperSize p;
        if (const std::string* id = a.text("id")) p.id = *id;
        p.width = a.positiveLength("width");
        p.height = a.positiveLength("height");
        // All three attributes are read first, but only the first fault is reported. A size that
        // fails is left out, so templates using its id are then reported as having an unknown
        // paper.
        if (a.failed())
            problems.push_back({file, a.line(), a.problem()});
        else
            papers.push_back(std::move(p));
    }
    return papers;
}

std::vector<SheetTemplate> readTemplates(std::string_view xml, const std::string& file,
                                         const std::vector<PaperSize>& papers, std::vector<ReadProblem>& problems) {
    std::vector<SheetTemplate> templates;
    std::optional<XmlElement> document = documentOf(xml, file, "Glabels-templates", problems);
    if (!document) return templates;
    // File order is preserved, which decides between templates of the same name later on.
    for (const XmlElement& e : document->children) {
        if (e.name != "Template") continue;
        if (std::optional<SheetTemplate> t = readTemplate(e, file, papers, problems))
            templates.push_back(std::move(*t));
    }
    return templates;
}

}  // namespace sheets
