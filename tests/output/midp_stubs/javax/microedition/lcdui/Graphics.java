package javax.microedition.lcdui;

// MIDP 2.0: the platform hands a Graphics to paint; applications cannot make one.
public class Graphics {
    Graphics() {
    }

    public void drawImage(Image img, int x, int y, int anchor) {
    }
}
