<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ActivityPanel</name>
    <message>
        <source>Transfers</source>
        <translation>عمليات النقل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CleanupChooser</name>
    <message>
        <source>Auto Cleanup</source>
        <translation>التنظيف التلقائي</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 دقائق</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ساعة</translation>
    </message>
    <message>
        <source>never</source>
        <translation>أبدًا</translation>
    </message>
</context>
<context>
    <name>ConnectionChecks</name>
    <message>
        <source>The address shown</source>
        <translation>العنوان المعروض</translation>
    </message>
    <message>
        <source>The PC has no network address a phone could use.</source>
        <translation>ليس لدى الكمبيوتر عنوان شبكة يمكن للهاتف استخدامه.</translation>
    </message>
    <message>
        <source>Connect the PC to the Wi-Fi that the phone uses.</source>
        <translation>صِل الكمبيوتر بشبكة Wi-Fi التي يستخدمها الهاتف.</translation>
    </message>
    <message>
        <source>%1 is on a virtual or VPN adapter, which phones cannot reach.</source>
        <translation>العنوان %1 على محوّل افتراضي أو محوّل VPN، ولا تستطيع الهواتف الوصول إليه.</translation>
    </message>
    <message>
        <source>Pick the Wi-Fi address in the list</source>
        <translation>اختر عنوان Wi-Fi من القائمة</translation>
    </message>
    <message>
        <source>%1 is on a network adapter that phones can reach.</source>
        <translation>العنوان %1 على محوّل شبكة تستطيع الهواتف الوصول إليه.</translation>
    </message>
    <message>
        <source>A VPN</source>
        <translation>شبكة VPN</translation>
    </message>
    <message>
        <source>No VPN holds the route to the internet.</source>
        <translation>لا يمر المسار إلى الإنترنت عبر أي شبكة VPN.</translation>
    </message>
    <message>
        <source>A VPN holds the route to the internet (%1).</source>
        <translation>يمر المسار إلى الإنترنت عبر شبكة VPN (المحوّل %1).</translation>
    </message>
    <message>
        <source>Some VPNs block the local network: pause it, or allow local network access in its settings</source>
        <translation>تحظر بعض شبكات VPN الشبكة المحلية: أوقفها مؤقتًا، أو اسمح بالوصول إلى الشبكة المحلية من إعداداتها</translation>
    </message>
    <message>
        <source>The port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>The program listens on port %1.</source>
        <translation>يستمع البرنامج على المنفذ %1.</translation>
    </message>
    <message>
        <source>Another program uses port %1.</source>
        <translation>يستخدم برنامج آخر المنفذ %1.</translation>
    </message>
    <message>
        <source>Close the other program, or start this one with another port (--port).</source>
        <translation>أغلق البرنامج الآخر، أو شغّل هذا البرنامج بمنفذ آخر باستخدام الخيار --port.</translation>
    </message>
    <message>
        <source>The system did not let the program listen on port %1.</source>
        <translation>لم يسمح النظام للبرنامج بالاستماع على المنفذ %1.</translation>
    </message>
    <message>
        <source>Start the program with another port (--port).</source>
        <translation>شغّل البرنامج بمنفذ آخر باستخدام الخيار --port.</translation>
    </message>
    <message>
        <source>firewalld is not running.</source>
        <translation>لا يعمل firewalld.</translation>
    </message>
    <message>
        <source>firewalld is running but did not say what it lets in.</source>
        <translation>يعمل firewalld، لكنه لم يوضّح ما يسمح بمروره.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2.</source>
        <translation>يسمح firewalld بمرور المنفذ %1 في المنطقة %2.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2 (service %3).</source>
        <translation>يسمح firewalld بمرور المنفذ %1 في المنطقة %2 (الخدمة %3).</translation>
    </message>
    <message>
        <source>firewalld blocks port %1: the zone %2 allows neither it nor a service that covers it.</source>
        <translation>يحظر firewalld المنفذ %1: لا تسمح المنطقة %2 بهذا المنفذ ولا بخدمة تشمله.</translation>
    </message>
    <message>
        <source>ufw is not enabled.</source>
        <translation>لم يتم تفعيل ufw.</translation>
    </message>
    <message>
        <source>ufw is enabled. Its rules need root to read, so whether it lets port %1 in is unknown.</source>
        <translation>تم تفعيل ufw. تتطلب قراءة قواعده صلاحيات root، لذا لا يُعرف إن كان يسمح بمرور المنفذ %1.</translation>
    </message>
    <message>
        <source>Windows Firewall</source>
        <translation>جدار حماية Windows</translation>
    </message>
    <message>
        <source>Windows did not say how its firewall stands.</source>
        <translation>لم يوضّح Windows حالة جدار الحماية الخاص به.</translation>
    </message>
    <message>
        <source>The firewall is off.</source>
        <translation>جدار الحماية معطّل.</translation>
    </message>
    <message>
        <source>A firewall rule lets phones reach the program.</source>
        <translation>تسمح قاعدة في جدار الحماية للهواتف بالوصول إلى البرنامج.</translation>
    </message>
    <message>
        <source>Windows did not list its firewall rules.</source>
        <translation>لم يعرض Windows قائمة قواعد جدار الحماية.</translation>
    </message>
    <message>
        <source>The network is set to Public, where Windows lets in only the programs it was told to.</source>
        <translation>الشبكة مضبوطة على أنها عامة، ولا يسمح Windows فيها إلا بدخول البرامج المسموح لها.</translation>
    </message>
    <message>
        <source>The network is set to Public, and no firewall rule lets phones reach the program.</source>
        <translation>الشبكة مضبوطة على أنها عامة، ولا توجد قاعدة في جدار الحماية تسمح للهواتف بالوصول إلى البرنامج.</translation>
    </message>
    <message>
        <source>No firewall rule lets phones reach the program.</source>
        <translation>لا توجد قاعدة في جدار الحماية تسمح للهواتف بالوصول إلى البرنامج.</translation>
    </message>
    <message>
        <source>If this is your home or office Wi-Fi, set it to Private in Settings, Network &amp; internet, Wi-Fi, the network&apos;s properties. In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>إذا كانت هذه شبكة Wi-Fi في منزلك أو مكتبك، فغيّرها إلى خاصة من الإعدادات ← الشبكة والإنترنت ← Wi-Fi ← خصائص الشبكة. وفي أمن Windows، افتح «جدار الحماية وحماية الشبكة»، ثم «السماح لتطبيق عبر جدار الحماية»، وحدّد Tandrel Free للشبكات الخاصة.</translation>
    </message>
    <message>
        <source>In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>في أمن Windows، افتح «جدار الحماية وحماية الشبكة»، ثم «السماح لتطبيق عبر جدار الحماية»، وحدّد Tandrel Free للشبكات الخاصة.</translation>
    </message>
    <message>
        <source>The PC&apos;s own answer</source>
        <translation>استجابة الكمبيوتر نفسه</translation>
    </message>
    <message>
        <source>Not tried: there is no address to try.</source>
        <translation>لم تتم المحاولة: لا يوجد عنوان لتجربته.</translation>
    </message>
    <message>
        <source>The program answers at %1.</source>
        <translation>يستجيب البرنامج على %1.</translation>
    </message>
    <message>
        <source>The program does not answer at %1.</source>
        <translation>لا يستجيب البرنامج على %1.</translation>
    </message>
    <message>
        <source>A firewall or security program on this PC blocks the port: allow the program in it.</source>
        <translation>يحظر جدار حماية أو برنامج أمان على هذا الكمبيوتر المنفذ: اسمح للبرنامج فيه.</translation>
    </message>
    <message>
        <source>A phone</source>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>The program has only just started.</source>
        <translation>بدأ البرنامج للتو.</translation>
    </message>
    <message>
        <source>A phone has reached the page.</source>
        <translation>وصل هاتف إلى الصفحة.</translation>
    </message>
    <message>
        <source>No phone has reached the page since the program started.</source>
        <translation>لم يصل أي هاتف إلى الصفحة منذ بدء تشغيل البرنامج.</translation>
    </message>
    <message>
        <source>If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client isolation), connect the PC to the phone&apos;s hotspot instead</source>
        <translation>إذا كان الهاتف على شبكة ضيوف، أو كانت شبكة Wi-Fi تعزل أجهزتها بعضها عن بعض (عزل العملاء)، فصِل الكمبيوتر بنقطة اتصال الهاتف بدلًا من ذلك</translation>
    </message>
</context>
<context>
    <name>ConnectionChecksDialog</name>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>لا يستطيع الهاتف الاتصال؟</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>إعادة الفحص</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>جارٍ الفحص…</translation>
    </message>
    <message>
        <source>Nothing found that keeps phones away. If the phone still cannot open the page, check that it is on the same Wi-Fi as this PC.</source>
        <translation>لم يُعثر على شيء يمنع الهواتف من الاتصال. إذا ظل الهاتف غير قادر على فتح الصفحة، فتحقق من أنه متصل بشبكة Wi-Fi نفسها المتصل بها هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>Something below may keep phones away.</source>
        <translation>قد يمنع أحد الأمور أدناه الهواتف من الاتصال.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>عمليات الفحص</translation>
    </message>
    <message>
        <source>They could not run: %1</source>
        <translation>تعذّر تشغيل عمليات الفحص: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionPanel</name>
    <message>
        <source>No network: connect this PC to Wi-Fi or to the phone&apos;s hotspot</source>
        <translation>لا توجد شبكة: صِل هذا الكمبيوتر بشبكة Wi-Fi أو بنقطة اتصال الهاتف</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program, so phones cannot connect. Close that program; this window keeps trying.</source>
        <translation>المنفذ %1 مستخدم من برنامج آخر، لذا لا تستطيع الهواتف الاتصال. أغلق ذلك البرنامج؛ تواصل هذه النافذة المحاولة.</translation>
    </message>
    <message>
        <source>Phones cannot connect: this PC does not let the program listen on port %1. This window keeps trying.</source>
        <translation>لا تستطيع الهواتف الاتصال: لا يسمح هذا الكمبيوتر للبرنامج بالاستماع على المنفذ %1. تواصل هذه النافذة المحاولة.</translation>
    </message>
    <message>
        <source>Anyone on this network</source>
        <translation>أي شخص على هذه الشبكة</translation>
    </message>
    <message>
        <source>Only devices I let in</source>
        <translation>الأجهزة التي أسمح بها فقط</translation>
    </message>
    <message>
        <source>Smart Device Connection</source>
        <translation>اتصال الجهاز</translation>
    </message>
    <message>
        <source>Scan this QR code with your smart device.</source>
        <translation>امسح رمز QR هذا بهاتفك أو جهازك اللوحي.</translation>
    </message>
    <message>
        <source>Same Wi-Fi or tethering is required.</source>
        <translation>يلزم الاتصال بشبكة Wi-Fi نفسها أو بنقطة اتصال الهاتف.</translation>
    </message>
    <message>
        <source>Phones and browsers that used the page lately</source>
        <translation>الهواتف والمتصفحات التي استخدمت الصفحة مؤخرًا</translation>
    </message>
    <message>
        <source>The network the phone is on</source>
        <translation>الشبكة المتصل بها الهاتف</translation>
    </message>
    <message>
        <source>Address for the phone</source>
        <translation>العنوان للهاتف</translation>
    </message>
    <message>
        <source>No address for phones yet</source>
        <translation>لا يوجد عنوان للهواتف بعد</translation>
    </message>
    <message>
        <source>Refresh QR</source>
        <translation>تحديث رمز QR</translation>
    </message>
    <message>
        <source>Who can connect</source>
        <translation>من يمكنه الاتصال</translation>
    </message>
    <message>
        <source>Who can connect. On a shared Wi-Fi, let in only the phones that scanned this QR code or typed the code shown under the address.</source>
        <translation>من يمكنه الاتصال. على شبكة Wi-Fi مشتركة، اسمح فقط للهواتف التي مسحت رمز QR هذا أو كتبت الرمز الظاهر تحت العنوان.</translation>
    </message>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>لا يستطيع الهاتف الاتصال؟</translation>
    </message>
    <message>
        <source>Checks what may keep phones from opening the page, and says what to do</source>
        <translation>يفحص ما قد يمنع الهواتف من فتح الصفحة، ويوضح ما يجب فعله</translation>
    </message>
    <message>
        <source>Devices…</source>
        <translation>الأجهزة…</translation>
    </message>
    <message>
        <source>The devices let in, each with Remove</source>
        <translation>الأجهزة المسموح بها، ولكل منها زر «إزالة»</translation>
    </message>
    <message>
        <source>Someone on the network is guessing the code</source>
        <translation>شخص ما على الشبكة يحاول تخمين الرمز</translation>
    </message>
    <message>
        <source>Code for a typed address: %1 %2</source>
        <translation>الرمز عند كتابة العنوان يدويًا: %1&#xa0;%2</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) in the last 10 min</source>
        <translation>
            <numerusform>%n أجهزة في آخر 10 دقائق</numerusform>
            <numerusform>%n جهاز في آخر 10 دقائق</numerusform>
            <numerusform>%n جهازان في آخر 10 دقائق</numerusform>
            <numerusform>%n أجهزة في آخر 10 دقائق</numerusform>
            <numerusform>%n جهازًا في آخر 10 دقائق</numerusform>
            <numerusform>%n جهاز في آخر 10 دقائق</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows treats this network as Public, so phones cannot connect. Set it to Private in Settings → Network &amp; Internet.</source>
        <translation>يعامل Windows هذه الشبكة على أنها عامة، لذا لا يمكن للهواتف الاتصال. غيّرها إلى خاصة من الإعدادات ← الشبكة والإنترنت.</translation>
    </message>
</context>
<context>
    <name>DevicesDialog</name>
    <message>
        <source>Devices let in</source>
        <translation>الأجهزة المسموح بها</translation>
    </message>
    <message>
        <source>These phones and browsers scanned the QR code or typed the code. A device you remove must do so again.</source>
        <translation>مسحت هذه الهواتف والمتصفحات رمز QR أو كتبت الرمز. أي جهاز تزيله يجب أن يفعل ذلك مرة أخرى.</translation>
    </message>
    <message>
        <source>No device has been let in yet.</source>
        <translation>لم يُسمح لأي جهاز بعد.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>إزالة الكل</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>FolderJobs</name>
    <message numerus="yes">
        <source>%1: %n folder(s) lay more than %2 levels deep and were left out</source>
        <translation>
            <numerusform>%1: تم استبعاد %n مجلدات تقع على عمق أكثر من %2 مستويات</numerusform>
            <numerusform>%1: تم استبعاد %n مجلد يقع على عمق أكثر من %2 مستويات</numerusform>
            <numerusform>%1: تم استبعاد %n مجلدين يقعان على عمق أكثر من %2 مستويات</numerusform>
            <numerusform>%1: تم استبعاد %n مجلدات تقع على عمق أكثر من %2 مستويات</numerusform>
            <numerusform>%1: تم استبعاد %n مجلدًا تقع على عمق أكثر من %2 مستويات</numerusform>
            <numerusform>%1: تم استبعاد %n مجلد تقع على عمق أكثر من %2 مستويات</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxCard</name>
    <message>
        <source>Received from Device</source>
        <translation>المستلَم من الجهاز</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>النصوص</translation>
    </message>
    <message>
        <source>received</source>
        <translation>المستلَمة</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>جديدة: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QR file transfer between smart devices and Windows.</source>
        <translation>نقل الملفات عبر رمز QR بين الأجهزة الذكية وWindows.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>البحث عن تحديثات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start</source>
        <translation>لغة النافذة، بدءًا من التشغيل التالي</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>The window changes its language on the next start.</source>
        <translation>ستتغير لغة النافذة عند التشغيل التالي.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files from %1: %2</source>
        <translation>
            <numerusform>%n ملفات من %1: %2</numerusform>
            <numerusform>%n ملف من %1: %2</numerusform>
            <numerusform>%n ملفان من %1: %2</numerusform>
            <numerusform>%n ملفات من %1: %2</numerusform>
            <numerusform>%n ملفًا من %1: %2</numerusform>
            <numerusform>%n ملف من %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>تم استلام ملفات</translation>
    </message>
    <message>
        <source>Text received</source>
        <translation>تم استلام نص</translation>
    </message>
    <message numerus="yes">
        <source>%n texts received</source>
        <translation>
            <numerusform>تم استلام %n نصوص</numerusform>
            <numerusform>تم استلام %n نص</numerusform>
            <numerusform>تم استلام %n نصين</numerusform>
            <numerusform>تم استلام %n نصوص</numerusform>
            <numerusform>تم استلام %n نصًا</numerusform>
            <numerusform>تم استلام %n نص</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>جارٍ البحث عن تحديثات...</translation>
    </message>
    <message>
        <source>Settings could not be read</source>
        <translation>تعذّرت قراءة الإعدادات</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2

Until you choose again, the auto-cleanup deletes nothing and only devices you let in can connect. What the file held is kept in %3.</source>
        <translation>تعذّرت قراءة ملف الإعدادات %1: %2

إلى أن تختار من جديد، لا يحذف التنظيف التلقائي شيئًا ولا تتصل إلا الأجهزة التي تسمح بها. ما كان في الملف محفوظ في %3.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 غير موجود.</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>لم يتمكن أي تطبيق من فتح %1.</translation>
    </message>
</context>
<context>
    <name>ReceivedPanel</name>
    <message>
        <source>Files sent from your smart device will appear here automatically.</source>
        <translation>ستظهر هنا تلقائيًا الملفات المرسلة من جهازك.</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>حذف المحدد</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>Notify when files arrive</source>
        <translation>الإشعار عند وصول ملفات</translation>
    </message>
    <message>
        <source>A desktop notice when the phone sends files or texts while this window is in the background</source>
        <translation>إشعار على سطح المكتب عندما يرسل الهاتف ملفات أو نصوصًا بينما تكون هذه النافذة في الخلفية</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>The selected file was not found.</source>
        <translation>لم يُعثر على الملف المحدد.</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>تعذّر الفتح</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected file(s)?</source>
        <translation>
            <numerusform>حذف %n ملفات محددة؟</numerusform>
            <numerusform>حذف %n ملف محدد؟</numerusform>
            <numerusform>حذف %n ملفين محددين؟</numerusform>
            <numerusform>حذف %n ملفات محددة؟</numerusform>
            <numerusform>حذف %n ملفًا محددًا؟</numerusform>
            <numerusform>حذف %n ملف محدد؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all received files?</source>
        <translation>حذف كل الملفات المستلَمة؟</translation>
    </message>
    <message>
        <source>Open folder failed</source>
        <translation>تعذّر فتح المجلد</translation>
    </message>
    <message>
        <source>Auto cleanup: %1</source>
        <translation>التنظيف التلقائي: %1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>تعذّر الحفظ</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>فتح المحدد</translation>
    </message>
    <message numerus="yes">
        <source>Delete the folder %1 and the %n file(s) in it?</source>
        <translation>
            <numerusform>حذف المجلد %1 و%n ملفات بداخله؟</numerusform>
            <numerusform>حذف المجلد %1 و%n ملف بداخله؟</numerusform>
            <numerusform>حذف المجلد %1 و%n ملفين بداخله؟</numerusform>
            <numerusform>حذف المجلد %1 و%n ملفات بداخله؟</numerusform>
            <numerusform>حذف المجلد %1 و%n ملفًا بداخله؟</numerusform>
            <numerusform>حذف المجلد %1 و%n ملف بداخله؟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendPanel</name>
    <message>
        <source>Send PC → Device</source>
        <translation>الكمبيوتر ← الجهاز</translation>
    </message>
    <message>
        <source>Drop failed</source>
        <translation>تعذّرت إضافة الملفات</translation>
    </message>
    <message>
        <source>Click to choose files

Dragging files here needs drag-and-drop support, which this system does not offer.</source>
        <translation>انقر لاختيار ملفات

يتطلب سحب الملفات إلى هنا دعم السحب والإفلات، وهو غير متوفر في هذا النظام.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>The selected file will appear on the smart device screen automatically.</source>
        <translation>سيظهر الملف المحدد على شاشة الجهاز تلقائيًا.</translation>
    </message>
    <message>
        <source>Choose a file to send to your device</source>
        <translation>اختر ملفًا لإرساله إلى جهازك</translation>
    </message>
    <message numerus="yes">
        <source>Sent to device screen: %n file(s)</source>
        <translation>
            <numerusform>أُرسل إلى شاشة الجهاز: %n ملفات</numerusform>
            <numerusform>أُرسل إلى شاشة الجهاز: %n ملف</numerusform>
            <numerusform>أُرسل إلى شاشة الجهاز: %n ملفان</numerusform>
            <numerusform>أُرسل إلى شاشة الجهاز: %n ملفات</numerusform>
            <numerusform>أُرسل إلى شاشة الجهاز: %n ملفًا</numerusform>
            <numerusform>أُرسل إلى شاشة الجهاز: %n ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>تعذّر النسخ</translation>
    </message>
    <message>
        <source>Drop files or folders here

or click to choose files</source>
        <translation>أفلت الملفات أو المجلدات هنا

أو انقر لاختيار ملفات</translation>
    </message>
</context>
<context>
    <name>TextsPanel</name>
    <message>
        <source>sent from this PC</source>
        <translation>مُرسَل من هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>from the device</source>
        <translation>من الجهاز</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>من %1</translation>
    </message>
    <message>
        <source>Links and notes from your smart device, and what you send to it.</source>
        <translation>روابط وملاحظات من جهازك، وما ترسله إليه.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>فتح الرابط</translation>
    </message>
    <message>
        <source>Copy texts from the phone automatically</source>
        <translation>نسخ النصوص الواردة من الهاتف تلقائيًا</translation>
    </message>
    <message>
        <source>Each text that arrives goes to the clipboard at once; links are never opened by themselves</source>
        <translation>يُنسخ كل نص يصل إلى الحافظة فورًا؛ ولا تُفتح الروابط من تلقاء نفسها أبدًا</translation>
    </message>
    <message>
        <source>Type or paste a text or link for the device</source>
        <translation>اكتب نصًا أو رابطًا للجهاز أو الصقه</translation>
    </message>
    <message>
        <source>Send to Device</source>
        <translation>إرسال للجهاز</translation>
    </message>
    <message>
        <source>Text %1 copied to the clipboard.</source>
        <translation>تم نسخ النص %1 إلى الحافظة.</translation>
    </message>
    <message>
        <source>A text arrived %1.</source>
        <translation>وصل نص %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts arrived.</source>
        <translation>
            <numerusform>وصلت %n نصوص.</numerusform>
            <numerusform>وصل %n نص.</numerusform>
            <numerusform>وصل %n نصان.</numerusform>
            <numerusform>وصلت %n نصوص.</numerusform>
            <numerusform>وصل %n نصًا.</numerusform>
            <numerusform>وصل %n نص.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>تعذّر الحفظ</translation>
    </message>
    <message>
        <source>Select a text to copy first.</source>
        <translation>حدد نصًا لنسخه أولًا.</translation>
    </message>
    <message>
        <source>Text copied.</source>
        <translation>تم نسخ النص.</translation>
    </message>
    <message>
        <source>The selected text holds no web link.</source>
        <translation>لا يحتوي النص المحدد على رابط ويب.</translation>
    </message>
    <message>
        <source>Type a text to send first.</source>
        <translation>اكتب نصًا لإرساله أولًا.</translation>
    </message>
    <message>
        <source>A text can be at most 64 KiB.</source>
        <translation>لا يمكن أن يتجاوز حجم النص 64 كيلوبايت.</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>تعذّر حفظ النص: %1</translation>
    </message>
    <message>
        <source>Text sent to the device.</source>
        <translation>تم إرسال النص إلى الجهاز.</translation>
    </message>
</context>
<context>
    <name>TransferFolderModel</name>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>آخر تعديل</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n file(s)</source>
        <translation>
            <numerusform>%1 · %n ملفات</numerusform>
            <numerusform>%1 · %n ملف</numerusform>
            <numerusform>%1 · %n ملفان</numerusform>
            <numerusform>%1 · %n ملفات</numerusform>
            <numerusform>%1 · %n ملفًا</numerusform>
            <numerusform>%1 · %n ملف</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransferRows</name>
    <message>
        <source>files</source>
        <translation>الملفات</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 و%n ملفات أخرى</numerusform>
            <numerusform>%1 و%n ملف آخر</numerusform>
            <numerusform>%1 و%n ملفان آخران</numerusform>
            <numerusform>%1 و%n ملفات أخرى</numerusform>
            <numerusform>%1 و%n ملفًا آخر</numerusform>
            <numerusform>%1 و%n ملف آخر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s left</source>
        <translation>
            <numerusform>يتبقى %n ث</numerusform>
            <numerusform>يتبقى %n ث</numerusform>
            <numerusform>يتبقى %n ث</numerusform>
            <numerusform>يتبقى %n ث</numerusform>
            <numerusform>يتبقى %n ث</numerusform>
            <numerusform>يتبقى %n ث</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>يتبقى %n د</numerusform>
            <numerusform>يتبقى %n د</numerusform>
            <numerusform>يتبقى %n د</numerusform>
            <numerusform>يتبقى %n د</numerusform>
            <numerusform>يتبقى %n د</numerusform>
            <numerusform>يتبقى %n د</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <translation>يتبقى %1 س %2 د</translation>
    </message>
    <message>
        <source>the phone went away before the file was complete</source>
        <translation>انقطع اتصال الهاتف قبل اكتمال الملف</translation>
    </message>
    <message>
        <source>the phone went away</source>
        <translation>انقطع اتصال الهاتف</translation>
    </message>
    <message>
        <source>the PC&apos;s disk is full</source>
        <translation>قرص الكمبيوتر ممتلئ</translation>
    </message>
    <message>
        <source>the phone sent something the PC could not read</source>
        <translation>أرسل الهاتف بيانات لم يتمكن الكمبيوتر من قراءتها</translation>
    </message>
    <message>
        <source>the file could not be written on the PC</source>
        <translation>تعذّرت كتابة الملف على الكمبيوتر</translation>
    </message>
    <message>
        <source>the file could not be read on the PC</source>
        <translation>تعذّرت قراءة الملف على الكمبيوتر</translation>
    </message>
    <message>
        <source>the phone sent only part of it</source>
        <translation>أرسل الهاتف جزءًا منه فقط</translation>
    </message>
    <message>
        <source>↑ %1 from %2</source>
        <translation>↑ %1 من %2</translation>
    </message>
    <message>
        <source>↓ %1 to %2</source>
        <translation>↓ %1 إلى %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/ث</translation>
    </message>
    <message>
        <source>✓ %1 received from %2 at %3</source>
        <translation>✓ تم استلام %1 من %2 الساعة %3</translation>
    </message>
    <message>
        <source>Part of %1 sent to %2 at %3</source>
        <translation>أُرسل جزء من %1 إلى %2 الساعة %3</translation>
    </message>
    <message>
        <source>%1 downloaded by %2 at %3</source>
        <translation>تم تنزيل %1 على %2 الساعة %3</translation>
    </message>
    <message>
        <source>Paused: %1 from %2 at %3 %; it goes on when the phone sends the rest</source>
        <translation>متوقف مؤقتًا: %1 من %2 عند %3%؛ يُستأنف الرفع عندما يرسل الهاتف الباقي</translation>
    </message>
    <message>
        <source>✗ %1 from %2 failed: %3</source>
        <translation>✗ تعذّر رفع %1 من %2: %3</translation>
    </message>
    <message>
        <source>✗ %1 to %2 failed: %3</source>
        <translation>✗ تعذّر إرسال %1 إلى %2: %3</translation>
    </message>
    <message>
        <source>%1 from %2 was cancelled on the phone</source>
        <translation>أُلغي رفع %1 من %2 على الهاتف</translation>
    </message>
    <message>
        <source>%1 to %2 was cancelled on the phone</source>
        <translation>أُلغي إرسال %1 إلى %2 على الهاتف</translation>
    </message>
    <message>
        <source>the file could not be copied</source>
        <translation>تعذّر نسخ الملف</translation>
    </message>
    <message>
        <source>Preparing %1 for the phone</source>
        <translation>جارٍ تجهيز %1 للهاتف</translation>
    </message>
    <message>
        <source>%1 is ready for the phone since %2</source>
        <translation>%1 جاهز للهاتف منذ %2</translation>
    </message>
    <message>
        <source>✗ Copy of %1 failed: %2</source>
        <translation>✗ تعذّر نسخ %1: %2</translation>
    </message>
    <message>
        <source>Copy of %1 cancelled</source>
        <translation>أُلغي نسخ %1</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>لم يستجب خادم التحديثات خلال %1 ث.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>انتهت مهلة الاتصال بخادم التحديثات.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>ردّ الخادم بـ %1 %2.</translation>
    </message>
    <message>
        <source>The update information is not UTF-8 text.</source>
        <translation>معلومات التحديث ليست نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>Invalid update information.</source>
        <translation>معلومات التحديث غير صالحة.</translation>
    </message>
</context>
<context>
    <name>UpdateReport</name>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>تعذّر الاتصال بخادم التحديثات.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>تعذّر البحث عن تحديثات.</translation>
    </message>
    <message>
        <source>Update information was found, but latest_version was missing.</source>
        <translation>عُثر على معلومات التحديث، لكن الحقل latest_version غير موجود.</translation>
    </message>
    <message>
        <source>Current version: v%1
Latest version: v%2</source>
        <translation>الإصدار الحالي: v%1
أحدث إصدار: v%2</translation>
    </message>
    <message>
        <source>%1 v%2 is available.</source>
        <translation>يتوفر الآن %1 v%2.</translation>
    </message>
    <message>
        <source>New version available: v%1</source>
        <translation>يتوفر إصدار جديد: v%1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>Open the update page?</source>
        <translation>هل تريد فتح صفحة التحديث؟</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>أنت تستخدم أحدث إصدار.</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>البحث عن تحديثات</translation>
    </message>
    <message>
        <source>Update check failed.</source>
        <translation>فشل البحث عن تحديثات.</translation>
    </message>
</context>
<context>
    <name>WindowNumbers</name>
    <message>
        <source>B</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>كيلوبايت</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>ميغابايت</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>غيغابايت</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>تيرابايت</translation>
    </message>
    <message>
        <source>%Y-%m-%d %H:%M</source>
        <translation>%d/%m/%Y %H:%M</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
</context>
</TS>
